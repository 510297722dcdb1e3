#include "text_list.h"
#include "model_error.h"
#include "number_text.h"

#include <cmath>

namespace velograph::model {

void TextItem::setText(std::string text)
{
    changes_->assign(text_, std::move(text), Change::Layout);
}

void TextItem::setVisible(bool on)
{
    changes_->assign(visible_, on, Change::Layout);
}

void TextItem::setFontFamily(std::string family)
{
    changes_->assign(fontFamily_, std::move(family), Change::Layout);
}

void TextItem::setPointSize(double points)
{
    if (!(points > 0 && points <= 1000))
        throw ModelError("point size " + numberText(points) + " is out of range (0, 1000]");
    changes_->assign(pointSize_, points, Change::Layout);
}

void TextItem::setBold(bool on)
{
    changes_->assign(bold_, on, Change::Layout);
}

TextList::TextList(const std::shared_ptr<ChangeBus>& changes)
    : FixedList([&](TextRole) { return TextItem(changes); })
{
    item(TextRole::Title).setPointSize(12);
    item(TextRole::Title).setBold(true);
}

} // namespace velograph::model
