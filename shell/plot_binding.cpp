#include "shell/plot_binding.h"

#include <QWidget>

#include <stdexcept>

namespace shell {

PlotBinding::PlotBinding(QWidget* hosted)
    : QObject(hosted)
{
}

PlotBinding& PlotBinding::of(QWidget* hosted)
{
    auto* binding = hosted ? hosted->findChild<PlotBinding*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!binding)
        throw std::logic_error("the hosted widget '" + (hosted ? hosted->objectName().toStdString() : std::string("?"))
            + "' is no plot control");
    return *binding;
}

} // namespace shell
