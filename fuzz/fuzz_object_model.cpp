// Drives the control as a program and its user do: random members, kinds and arguments through
// the object model (arrays of odd and large sizes, long texts, non-finite numbers, by-reference
// arguments, objects of every type, picture files that are FIFOs, folders or devices), and the
// user's mouse, wheel, keys and copy commands on the real widget, whose events go to a handler
// that answers DistanceText and calls members back. The control paints after every step.
//
// Every call must either succeed or raise velograph::Error; anything else escapes and stops the
// fuzzer. Every number the control hands out (pixel positions, values, offsets, view ranges)
// must be finite, whatever the program and the user did.

#include "velograph/dispatch/control.h"
#include "velograph/dispatch/error.h"
#include "velograph/dispatch/events.h"
#include "velograph/model/plot.h"
#include "velograph/view/plot_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velograph;

// Picture files of every kind the control may be handed, made once per run.
struct PictureFiles {
    std::string png, fifo, folder, text;
};

const PictureFiles& pictureFiles()
{
    static const PictureFiles files = [] {
        const QString dir = QDir::tempPath() + QStringLiteral("/velo_fuzz_object_model_%1").arg(getpid());
        QDir().mkpath(dir + QStringLiteral("/folder.png"));
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(dir + QStringLiteral("/map.png"));
        QFile text(dir + QStringLiteral("/text.png"));
        if (text.open(QIODevice::WriteOnly))
            text.write("not a picture");
        ::mkfifo((dir + QStringLiteral("/fifo.png")).toLocal8Bit().constData(), 0600);
        return PictureFiles{(dir + "/map.png").toStdString(), (dir + "/fifo.png").toStdString(),
            (dir + "/folder.png").toStdString(), (dir + "/text.png").toStdString()};
    }();
    return files;
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int64_t integer()
    {
        static constexpr std::int64_t interesting[] = {0, 1, -1, 2, 3, 4, 12, 13, 255, 256, 32767, 32768, -32769,
            70000, 2147483647, -2147483647 - 1, 4294967295LL, -2147483631, 1000000, 1000000000};
        const std::uint8_t b = byte();
        if (b < 160)
            return interesting[b % std::size(interesting)];
        std::int64_t v = 0;
        std::memcpy(&v, take(8), 8);
        return v;
    }
    double real()
    {
        static constexpr double interesting[] = {0.0, -0.0, 0.5, 1.0, -1.0, 3.5, 1e-300, 1e308, -1e308,
            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min(), 14.3, 0.002,
            std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 0.9e308, 1.5e308};
        const std::uint8_t b = byte();
        if (b < 128)
            return interesting[b % std::size(interesting)];
        if (b < 200)
            return static_cast<double>(static_cast<std::int8_t>(byte())) / 4;
        double v = 0;
        std::memcpy(&v, take(8), 8);
        return v;
    }
    std::string text()
    {
        const PictureFiles& files = pictureFiles();
        const std::string interesting[] = {"", "Curve1", "..\\..\\europe.png", files.png, files.fifo, files.folder,
            files.text, "/dev/zero", "%x\\n%X", "km", "x\\y\\z.png"};
        const std::uint8_t b = byte();
        if (b < 200)
            return interesting[b % std::size(interesting)];
        if (b < 240) {
            const std::size_t n = byte() % 64;
            return std::string(reinterpret_cast<const char*>(take(n)), n);
        }
        // A long text: a short piece repeated, up to ten megabytes.
        static constexpr std::size_t lengths[] = {300, 5000, 100000, 10000000};
        const std::size_t n = lengths[byte() % std::size(lengths)];
        const std::string piece = interesting[byte() % std::size(interesting)] + "W\u20ac";
        std::string out;
        out.reserve(n);
        while (out.size() < n)
            out += piece;
        out.resize(n);
        return out;
    }
    // How many values an array holds: mostly few, sometimes enough to need decimation.
    std::size_t arraySize()
    {
        static constexpr std::size_t large[] = {100, 1000, 4097, 65536, 1000000};
        const std::uint8_t b = byte();
        return b < 200 ? b % 40 : large[b % std::size(large)];
    }

private:
    const std::uint8_t* take(std::size_t n)
    {
        static std::uint8_t zeros[64];
        if (pos_ + n > size_) {
            pos_ = size_;
            return zeros;
        }
        const std::uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Storage that outlives one call's arguments: arrays and the targets of by-reference arguments.
struct Arena {
    std::vector<std::vector<double>> doubles;
    std::vector<std::vector<Variant>> variants;
    std::vector<std::unique_ptr<Variant>> targets;
};

// A large array follows a pattern, so that it costs few input bytes. Its loop is left out of
// the coverage the fuzzer steers by: a million compares per array would be most of its time.
__attribute__((no_sanitize("coverage"))) void fillPattern(std::vector<double>& values, int pattern, double scale, std::size_t gap)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double t = static_cast<double>(i);
        switch (pattern) {
        case 0: values[i] = scale * t; break;
        case 1: values[i] = scale * std::sin(t * 0.01); break;
        case 2: values[i] = i % gap == 0 ? std::numeric_limits<double>::quiet_NaN() : scale; break;
        case 3: values[i] = i % 2 == 0 ? scale : -scale; break;
        default: values[i] = scale; break;
        }
    }
}

void fillLarge(Input& in, std::vector<double>& values)
{
    const int pattern = in.byte() % 5;
    const double scale = in.real();
    const std::size_t gap = 1 + in.byte();
    fillPattern(values, pattern, scale, gap);
}

Variant scalar(Input& in, std::uint8_t kind, const std::vector<ObjectRef>& pool)
{
    switch (kind % 7) {
    case 0: return static_cast<std::int16_t>(in.integer());
    case 1: return static_cast<std::int32_t>(in.integer());
    case 2: return in.real();
    case 3: return (in.byte() & 1) != 0;
    case 4: return in.text();
    case 5: return pool[in.byte() % pool.size()];
    default: return {};
    }
}

Variant argument(Input& in, Arena& arena, const std::vector<ObjectRef>& pool)
{
    const std::uint8_t kind = in.byte();
    switch (kind % 10) {
    case 7: {
        auto& values = arena.doubles.emplace_back(in.arraySize());
        if (values.size() < 40) {
            for (double& v : values)
                v = in.real();
        } else {
            fillLarge(in, values);
        }
        if ((in.byte() & 1) != 0)
            return Variant::writableArray(values);
        return Variant(std::span<const double>(values));
    }
    case 8: {
        auto& values = arena.variants.emplace_back(std::min<std::size_t>(in.arraySize(), 4097));
        for (Variant& v : values)
            v = scalar(in, in.byte() % 5 == 4 ? in.byte() : in.byte() % 3, pool);
        return Variant(std::span<const Variant>(values));
    }
    case 9: {
        auto& target = arena.targets.emplace_back(std::make_unique<Variant>(argument(in, arena, pool)));
        if (target->isByRef())
            *target = Variant(std::int32_t{1});
        return Variant::ref(*target);
    }
    default: return scalar(in, kind, pool);
    }
}

void checkFinite(double v)
{
    if (!std::isfinite(v))
        std::abort();
}

constexpr int members[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 22, 28, 31, 39, 40, 7, 0, -1};

// One member of one object; the objects it returns join the pool.
void call(Input& in, std::vector<ObjectRef>& pool)
{
    const ObjectRef object = pool[in.byte() % pool.size()];
    const int member = members[in.byte() % std::size(members)];
    const Kind kind = static_cast<Kind>(in.byte() % 3);
    Arena arena;
    std::vector<Variant> args(in.byte() % 8);
    for (Variant& a : args)
        a = argument(in, arena, pool);
    try {
        const Variant result = object->invoke(member, kind, args);
        if (result.type() == VarType::Object && pool.size() < 64)
            pool.push_back(result.object());
        if (result.type() == VarType::R8)
            checkFinite(result.r8());
    } catch (const velograph::Error&) {
    }
}

// What a program's handlers do: word the distance, and now and then call a member back.
class Handler final : public EventSink {
public:
    Handler(Input& in, std::vector<ObjectRef>& pool) : in_(in), pool_(pool) {}

    void raise(int event, std::span<Variant> args) override
    {
        for (Variant& a : args)
            if (a.target().type() == VarType::R8)
                checkFinite(a.target().r8());
        if (depth_ > 0)
            return;
        ++depth_;
        if (event == event::DistanceText && args.size() == 9 && (in_.byte() & 1) != 0)
            args[8].target() = Variant(in_.text());
        if ((in_.byte() & 3) == 0)
            call(in_, pool_);
        --depth_;
    }

private:
    Input& in_;
    std::vector<ObjectRef>& pool_;
    int depth_ = 0;
};

void modelAction(Input& in, model::Plot& plot)
{
    switch (in.byte() % 5) {
    case 0: plot.zoom(in.real(), in.real(), in.real()); break;
    case 1: plot.pan(in.real(), in.real()); break;
    case 2: plot.resetView(); break;
    case 3: plot.setPlotArea({in.real() / 8, in.real() / 8, std::abs(in.real()), std::abs(in.real())}); break;
    default: plot.setBitmapModeByUser((in.byte() & 1) != 0); break;
    }
}

void send(QWidget& widget, QEvent& event)
{
    QApplication::sendEvent(&widget, &event);
}

// The user: a pointer that moves, drags, wheels and double-clicks, keys, and the copy commands.
void userAction(Input& in, view::PlotWidget& widget)
{
    const QPointF at((in.byte() - 32) * 2.0, (in.byte() - 32) * 1.5);
    const Qt::MouseButton button = (in.byte() & 1) != 0 ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers modifiers = (in.byte() & 1) != 0 ? Qt::ShiftModifier : Qt::NoModifier;
    const QPointF global = widget.mapToGlobal(at);
    switch (in.byte() % 8) {
    case 0: {
        QMouseEvent e(QEvent::MouseButtonPress, at, global, button, button, modifiers);
        send(widget, e);
        break;
    }
    case 1: {
        QMouseEvent e(QEvent::MouseMove, at, global, Qt::NoButton, button, modifiers);
        send(widget, e);
        break;
    }
    case 2: {
        QMouseEvent e(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, modifiers);
        send(widget, e);
        break;
    }
    case 3: {
        QMouseEvent e(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, modifiers);
        send(widget, e);
        break;
    }
    case 4: {
        const int delta = static_cast<std::int8_t>(in.byte()) * 40;
        QWheelEvent e(at, global, QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        send(widget, e);
        break;
    }
    case 5: {
        static constexpr int keys[] = {Qt::Key_M, Qt::Key_B, Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
            Qt::Key_Down, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab};
        QKeyEvent e(QEvent::KeyPress, keys[in.byte() % std::size(keys)], modifiers);
        send(widget, e);
        break;
    }
    case 6: {
        const QSize size(in.byte() * 4, in.byte() * 3);
        const QSize old = widget.size();
        widget.resize(size);
        QResizeEvent e(size, old);
        send(widget, e);
        break;
    }
    default:
        // The context menu's commands, as the user picks them; the copied text is asked for too.
        // Those that open a dialog ("Save as…", "Print…") wait for a person and are left out.
        for (QAction* a : widget.contextMenu()->actions())
            if (!a->isSeparator() && !a->text().endsWith(QChar(0x2026)) && (in.byte() & 7) == 0)
                a->trigger();
        (void)QApplication::clipboard()->text();
        break;
    }
}

void checkView(const model::Plot& plot)
{
    for (model::AxisId id : {model::AxisId::X, model::AxisId::Y, model::AxisId::Y1}) {
        const model::Range r = plot.viewRange(id);
        checkFinite(r.min);
        checkFinite(r.max);
        checkFinite(plot.pixelToValue(id, -2147483648.0));
        checkFinite(plot.pixelToValue(id, 2147483647.0));
        checkFinite(plot.valueToPixel(id, r.min));
        checkFinite(plot.valueToPixel(id, r.max));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/velo_fuzz_runtime";
        QDir().mkpath(QString::fromLocal8Bit(dir));
        ::chmod(dir.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    new QApplication(*argc, *argv);
    pictureFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    view::PlotWidget widget;
    widget.resize(200, 150);
    QResizeEvent resize(QSize(200, 150), QSize());
    QApplication::sendEvent(&widget, &resize);
    model::Plot& plot = *widget.plot();
    std::vector<ObjectRef> pool = {widget.root()};
    Handler handler(in, pool);
    widget.setEventSink(&handler);
    widget.setEventsEnabled(true);

    for (int step = 0; step < 48 && !in.empty(); ++step) {
        const std::uint8_t what = in.byte();
        if (what < 16)
            modelAction(in, plot);
        else if (what < 48)
            userAction(in, widget);
        else
            call(in, pool);
        checkView(plot);
        (void)widget.renderImage(1.0);
    }
    widget.setEventSink(nullptr);
    return 0;
}
