#include "plot_widget.h"

#include "data_copy.h"
#include "pixel_grid.h"
#include "plot_accessibility.h"
#include "qt_image_loader.h"
#include "shown_text.h"

#include "velograph/dispatch/control.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace velograph::view {

namespace {
int buttonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0)
        | (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

int shiftBits(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftKey : 0) | (m & Qt::ControlModifier ? ControlKey : 0)
        | (m & Qt::AltModifier ? AltKey : 0);
}

std::int32_t pixel(double v)
{
    return std::isfinite(v) ? std::int32_t(std::clamp(std::round(v), -2e9, 2e9)) : 0;
}

// The code SettingChanged reports for the bitmap mode.
constexpr std::int32_t BitmapModeSetting = 10;
} // namespace

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent), plot_(std::make_shared<model::Plot>())
{
    init();
}

PlotWidget::PlotWidget(const model::PlotSettings& settings, QWidget* parent)
    : QWidget(parent), plot_(std::make_shared<model::Plot>())
{
    plot_->apply(settings);
    init();
}

PlotWidget::~PlotWidget()
{
    // The plot may outlive the widget through the object model.
    plot_->setChangeHandler({});
}

void PlotWidget::init()
{
    plot_->setImageLoader(std::make_shared<QtImageLoader>());
    root_ = dispatch::makeControlObject(plot_);
    plot_->setChangeHandler([this](model::Change c) { onChange(c); });
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, [this] {
        event::TickArgs tick;
        if (plot_->ticker().enabled()) {
            raise(tick);
            emit this->tick();
        }
    });
    initQtFace();
    installPlotAccessibility();
    accessibilityTimer_.setSingleShot(true);
    accessibilityTimer_.setInterval(300);
    connect(&accessibilityTimer_, &QTimer::timeout, this, [this] { view::tellScreenReaders(*this); });
    relayout();
}

void PlotWidget::setEventsEnabled(bool on)
{
    eventsEnabled_ = on;
    updateTicker();
}

void PlotWidget::onChange(model::Change change)
{
    using model::Change;
    switch (change) {
    case Change::Ticker:
        updateTicker();
        break;
    case Change::Layout:
    case Change::Range:
    case Change::Pictures:
    case Change::BitmapMode:
    case Change::BitmapModeByUser:
    case Change::View:
        // A zoom or pan changes the tick labels and with them the room they need.
        relayout();
        break;
    case Change::Repaint:
    case Change::Content:
        // A legend shows what the plot holds and how each thing is drawn.
        if (legendPosition_ != LegendPosition::None)
            relayout();
        break;
    case Change::Markers:
    case Change::Data:
        break;
    }
    if (change != Change::Ticker)
        tellScreenReaders();
    notifyProperties(change);
    if (!repaintPending_) {
        repaintPending_ = true;
        update();
    }
}

void PlotWidget::tellScreenReaders()
{
    // A screen reader hears of what changed at most a few times a second however fast it changes,
    // and only of what it would say differently.
    if (QAccessible::isActive() && !accessibilityTimer_.isActive())
        accessibilityTimer_.start();
}

void PlotWidget::relayout()
{
    LegendedLayout laidOut = layOutWithLegend(*plot_, palette(), legendPosition_, QSizeF(size()), &keptLabels_);
    layout_ = std::move(laidOut.plot);
    legend_ = std::move(laidOut.legend);
    plot_->setPlotArea(layout_.area);
}

void PlotWidget::updateTicker()
{
    const model::Ticker& t = plot_->ticker();
    if ((eventsEnabled_ || tickListened()) && t.enabled()) {
        if (!ticker_.isActive() || ticker_.interval() != t.interval())
            ticker_.start(std::max(1, t.interval()));
    } else {
        ticker_.stop();
    }
}

QPointF PlotWidget::dataPoint(QPointF p) const
{
    return {plot_->pixelToValue(model::AxisId::X, p.x()), plot_->pixelToValue(model::AxisId::Y, p.y())};
}

namespace {
// What the user calls each action, for the message that a failed one shows.
QString commandName(Action::Kind kind)
{
    switch (kind) {
    case Action::PointerMoved:
        return PlotWidget::tr("Pointer move");
    case Action::MeasureChanged:
    case Action::MeasureEnded:
    case Action::MeasureCleared:
        return PlotWidget::tr("Measure");
    case Action::Pan:
        return PlotWidget::tr("Pan");
    case Action::Zoom:
        return PlotWidget::tr("Zoom");
    case Action::ResetView:
        return PlotWidget::tr("Reset view");
    case Action::ContextMenu:
        return PlotWidget::tr("Context menu");
    case Action::ToggleBitmapMode:
        return PlotWidget::tr("Bitmap mode");
    case Action::CopyImage:
        return PlotWidget::tr("Copy image");
    case Action::CopyData:
        return PlotWidget::tr("Copy data");
    case Action::SaveAs:
        return PlotWidget::tr("Save as");
    case Action::Print:
        return PlotWidget::tr("Print");
    }
    return {};
}
} // namespace

void PlotWidget::carryOut(const std::vector<Action>& actions)
{
    for (const Action& a : actions)
        runCommand(commandName(a.kind), [&] { carryOut(a); });
}

void PlotWidget::carryOut(const Action& a)
{
    switch (a.kind) {
    case Action::PointerMoved: {
        event::PointerMoveArgs e{.button = std::int32_t(a.button), .shift = std::int32_t(a.shift),
            .x = pixel(a.to.x()), .y = pixel(a.to.y())};
        raise(e);
        emit pointerMoved(a.to, dataPoint(a.to));
        break;
    }
    case Action::MeasureChanged: {
        const QPointF from = dataPoint(a.from);
        const QPointF to = dataPoint(a.to);
        measurement_.from = from;
        measurement_.to = to;
        measurement_.shown = true;
        // A handler may word the readout; without one it is the control's own.
        event::DistanceTextArgs e{.button = std::int32_t(a.button), .shift = std::int32_t(a.shift),
            .x1 = from.x(), .x2 = to.x(), .y1 = from.y(), .y2 = to.y(), .px = pixel(a.to.x()),
            .py = pixel(a.to.y()), .text = defaultReadout(*plot_, from, to).toStdString()};
        raise(e);
        measurement_.text = shownText(e.text);
        tellScreenReaders();
        update();
        emit measureChanged(from, to, std::hypot(to.x() - from.x(), to.y() - from.y()));
        break;
    }
    case Action::MeasureEnded:
        emit measureFinished(measurement_.from, measurement_.to,
            std::hypot(measurement_.to.x() - measurement_.from.x(), measurement_.to.y() - measurement_.from.y()));
        break;
    case Action::MeasureCleared:
        measurement_.shown = false;
        tellScreenReaders();
        update();
        break;
    case Action::Pan:
        plot_->pan(a.to.x() - a.from.x(), a.to.y() - a.from.y());
        emitViewChanged();
        break;
    case Action::Zoom:
        plot_->zoom(a.factor, a.to.x(), a.to.y());
        emitViewChanged();
        break;
    case Action::ResetView:
        resetView();
        break;
    case Action::ContextMenu:
        contextMenu()->popup(mapToGlobal(a.to.toPoint()));
        break;
    case Action::ToggleBitmapMode:
        toggleBitmapModeByUser();
        break;
    case Action::CopyImage:
        copyImage();
        break;
    case Action::CopyData:
        copyData();
        break;
    case Action::SaveAs:
        saveByUser();
        break;
    case Action::Print:
        printByUser();
        break;
    }
}

void PlotWidget::resetView()
{
    plot_->resetView();
    followNewest();
    emitViewChanged();
}

void PlotWidget::toggleBitmapModeByUser()
{
    plot_->setBitmapModeByUser(!plot_->bitmapMode().on());
    event::SettingChangedArgs e{.code = BitmapModeSetting};
    raise(e);
    emit bitmapModeChangedByUser(plot_->bitmapMode().on());
}

QImage PlotWidget::renderImage(double pixelRatio)
{
    if (followDue_)
        followNewest();
    // A hidden widget gets no resize event when resized: lay it out for the size it has now.
    relayout();
    pixelRatio = std::clamp(pixelRatio, 1.0, 8.0);
    QImage image((QSizeF(size()) * pixelRatio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    QPainter p(&image);
    paintLaidOut(p);
    return image;
}

QString PlotWidget::dataText() const
{
    return DataCopy(*plot_).text();
}

void PlotWidget::copyImage()
{
    const QImage image = renderImage(devicePixelRatioF());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), png);
    mime->setImageData(image);
    QApplication::clipboard()->setMimeData(mime);
}

void PlotWidget::copyData()
{
    QApplication::clipboard()->setMimeData(new DataCopy(*plot_));
}

void PlotWidget::runCommand(const QString& name, const std::function<void()>& command)
{
    QString reason;
    try {
        command();
        return;
    } catch (const std::bad_alloc&) {
        reason = tr("not enough memory");
    } catch (const std::exception& e) {
        reason = QString::fromUtf8(e.what());
    } catch (...) {
        reason = tr("unknown failure");
    }
    // Not modal in a loop of its own: the program's events go on while the box is open.
    auto* box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
        name + QStringLiteral(": ") + reason, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QMenu* PlotWidget::contextMenu()
{
    if (!menu_) {
        // Each entry shows the key that does the same while the plot has the focus.
        menu_ = new QMenu(this);
        const auto add = [this](const QString& text, QKeySequence keys, void (PlotWidget::*slot)()) {
            QAction* a = menu_->addAction(text);
            connect(a, &QAction::triggered, this, [this, a, slot] {
                runCommand(a->text(), [this, slot] { (this->*slot)(); });
            });
            a->setShortcut(keys);
            a->setShortcutContext(Qt::WidgetShortcut);
            return a;
        };
        add(tr("Reset view"), QKeySequence(Qt::Key_Home), &PlotWidget::resetView);
        add(tr("Measure"), QKeySequence(Qt::Key_M), &PlotWidget::beginKeyboardMeasure);
        QAction* bitmap = add(tr("Bitmap mode"), QKeySequence(Qt::Key_B), &PlotWidget::toggleBitmapModeByUser);
        bitmap->setCheckable(true);
        bitmap->setObjectName(QStringLiteral("bitmapMode"));
        menu_->addSeparator();
        add(tr("Copy image"), QKeySequence(Qt::CTRL | Qt::Key_C), &PlotWidget::copyImage);
        add(tr("Copy data"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &PlotWidget::copyData)
            ->setObjectName(QStringLiteral("copyData"));
        menu_->addSeparator();
        add(tr("Save as\u2026"), QKeySequence(Qt::CTRL | Qt::Key_S), &PlotWidget::saveByUser);
        add(tr("Print\u2026"), QKeySequence(Qt::CTRL | Qt::Key_P), &PlotWidget::printByUser);
        connect(menu_, &QMenu::aboutToShow, this, &PlotWidget::contextMenu);
    }
    // The check mark follows the mode even when nobody opens the menu; the copy says how much it
    // takes.
    for (QAction* a : menu_->actions())
        if (a->isCheckable())
            a->setChecked(plot_->bitmapMode().on());
    if (auto* copy = menu_->findChild<QAction*>(QStringLiteral("copyData")))
        copy->setText(DataCopy::menuText(*plot_));
    return menu_;
}

void PlotWidget::beginKeyboardMeasure()
{
    setFocus(Qt::OtherFocusReason);
    carryOut(interaction_.beginKeyMeasure(plotAreaRect()));
}

QRectF PlotWidget::plotAreaRect() const
{
    const model::PlotArea& a = plot_->plotArea();
    return QRectF(a.left, a.top, a.width, a.height);
}

void PlotWidget::paintEvent(QPaintEvent*)
{
    if (followDue_)
        followNewest();
    repaintPending_ = false;
    QPainter p(this);
    try {
        paintLaidOut(p);
    } catch (const std::exception&) {
        // Out of memory while drawing: an empty control this time, not an ended program.
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
    if (hasFocus()) {
        // A keyboard user sees where the keys go; the frame, two pixels wide, lies inside the
        // control's edge.
        PixelGrid(p).fillInnerBorder(p, QRectF(rect()), palette().color(QPalette::Highlight), 2.0);
    }
}

void PlotWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PlotWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PlotWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    runCommand(tr("Layout"), [this] { relayout(); });
}

void PlotWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && toggleCurveAt(e->position()))
        return;
    carryOut(interaction_.press(buttonBits(e->button()), shiftBits(e->modifiers()), e->position()));
}

void PlotWidget::mouseMoveEvent(QMouseEvent* e)
{
    carryOut(interaction_.move(buttonBits(e->buttons()), shiftBits(e->modifiers()), e->position()));
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* e)
{
    carryOut(interaction_.release(buttonBits(e->button()), shiftBits(e->modifiers()), e->position()));
}

void PlotWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    carryOut(interaction_.doubleClick(buttonBits(e->button()), shiftBits(e->modifiers()), e->position()));
}

void PlotWidget::wheelEvent(QWheelEvent* e)
{
    carryOut(interaction_.wheel(e->angleDelta().y(), e->position()));
    e->accept();
}

void PlotWidget::keyPressEvent(QKeyEvent* e)
{
    const std::vector<Action> actions = interaction_.key(e->key(), shiftBits(e->modifiers()), plotAreaRect());
    if (actions.empty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    carryOut(actions);
}

} // namespace velograph::view
