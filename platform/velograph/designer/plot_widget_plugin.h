#pragma once
// The plot control as Designer shows it in its widget box: a form gets a PlotWidget, which
// Designer draws with a sample curve and limits so that the plot is seen while the form is laid
// out. The program built from the form makes the control with nothing in it: uic's code makes
// it directly, and QUiLoader makes it through this plugin's createWidget() without the form
// editor that Designer alone hands to initialize().

#include <QObject>
#include <QPointer>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace velograph::designer {

class PlotWidgetPlugin final : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit PlotWidgetPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QString domXml() const override;
    bool isInitialized() const override { return initialized_; }
    void initialize(QDesignerFormEditorInterface* core) override;
    QWidget* createWidget(QWidget* parent) override;

private:
    bool initialized_ = false;
    QPointer<QObject> formEditor_;  // Designer's, while it lives: plots made then show the sample
};

} // namespace velograph::designer
