#include "shell/plot_binding.h"

#include <QWidget>

#include <stdexcept>

namespace shell {

PlotBinding::PlotBinding(QWidget* hosted)
    : QObject(hosted)
{
}

PlotBinding* PlotBinding::find(QWidget* hosted)
{
    return hosted ? hosted->findChild<PlotBinding*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

PlotBinding& PlotBinding::of(QWidget* hosted)
{
    PlotBinding* binding = find(hosted);
    if (!binding)
        throw std::logic_error("the hosted widget '" + (hosted ? hosted->objectName().toStdString() : std::string("?"))
            + "' is no plot control");
    return *binding;
}

} // namespace shell
