// Saving and printing: what is saved is what is shown (each file read back as a picture and
// compared with the screen), a file that cannot be written is a named error and leaves nothing
// behind, and a printed page holds the plot with its aspect.
#include "view_output_fixture.h"

#include "velograph/view/plot_export.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velograph;
using test::OutputFixture;
using view::SaveError;

namespace {
QImage svgPicture(const QString& path, QSize size)
{
    QSvgRenderer svg(path);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter p(&image);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage pdfPage(const QString& path, QSize size)
{
    QPdfDocument pdf;
    pdf.load(path);
    if (pdf.status() != QPdfDocument::Status::Ready || pdf.pageCount() != 1)
        return {};
    // On white paper: the page is transparent where nothing is drawn.
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, pdf.render(0, size));
    return page;
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Whether a file can be made in `dir` by this process: root writes into a read-only folder.
bool canWriteIn(const QString& dir)
{
    QFile probe(QDir(dir).filePath(QStringLiteral("probe")));
    const bool written = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return written;
}
} // namespace

TEST(Save, EachFormatReadBackShowsWhatTheScreenShows)
{
    OutputFixture f;
    f.widget.setLegendPosition(view::LegendPosition::TopRight);
    // A zoomed view: what is saved is the view, not the program's ranges.
    f.widget.plot()->zoom(2.0, 200, 150);
    const QImage screen = f.widget.renderImage();
    QTemporaryDir dir;
    struct Case {
        const char* name;
        std::function<QImage(const QString&)> readBack;
        double bound;  // share of pixels that may differ: the engines antialias lines and texts apart
    };
    const QSize size = f.widget.size();
    for (const Case& c : {Case{"plot.png", [](const QString& p) { return QImage(p); }, 0.0},
             Case{"plot.svg", [&](const QString& p) { return svgPicture(p, size); }, 0.02},
             Case{"plot.PDF", [&](const QString& p) { return pdfPage(p, size); }, 0.02}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        ASSERT_EQ(f.widget.save(path), SaveError::None);
        const QImage back = c.readBack(path);
        ASSERT_EQ(back.size(), size);
        EXPECT_LE(test::differingShare(back, screen), c.bound);
    }
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"plot.PDF", "plot.png", "plot.svg"}));
}

TEST(Save, APngAtAnotherSizeAndRatioIsThatSizesPictureAndLeavesTheScreenAsItWas)
{
    OutputFixture f;
    f.widget.setLegendPosition(view::LegendPosition::Below);
    const QImage screen = f.widget.renderImage();
    const model::PlotArea area = f.widget.plot()->plotArea();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    ASSERT_EQ(f.widget.save(path, QSize(640, 480), 1.5), SaveError::None);
    const QImage saved(path);
    EXPECT_EQ(saved.size(), QSize(960, 720));
    EXPECT_NEAR(saved.dotsPerMeterX() * 0.0254, 144, 0.5);  // 96 logical pixels an inch, 1.5 each

    EXPECT_EQ(f.widget.plot()->plotArea(), area);
    EXPECT_EQ(f.widget.renderImage(), screen);
    OutputFixture other;
    other.widget.setLegendPosition(view::LegendPosition::Below);
    other.widget.resize(640, 480);
    EXPECT_EQ(test::differingShare(saved, other.widget.renderImage(1.5), 0), 0.0);
}

TEST(Save, AFileThatCannotBeWrittenIsANamedErrorAndLeavesNothingBehind)
{
    OutputFixture f;
    QTemporaryDir dir;
    const QString folder = dir.path();
    QDir(folder).mkdir(QStringLiteral("taken.png"));
    struct Case {
        QString path;
        QSize size;
        SaveError error;
    };
    for (const Case& c : {Case{folder + "/missing/plot.png", {}, SaveError::NoSuchFolder},
             Case{folder + "/plot.jpg", {}, SaveError::UnknownFormat},
             Case{folder + "/plot", {}, SaveError::UnknownFormat},
             Case{folder + "/taken.png", {}, SaveError::NotPermitted},
             // A folder where nobody, root included, makes a file.
             Case{"/proc/plot.png", {}, SaveError::NotPermitted},
             Case{folder + "/tiny.png", QSize(0, 10), SaveError::InvalidSize},
             Case{folder + "/huge.svg", QSize(40000, 10), SaveError::InvalidSize}}) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(f.widget.save(c.path, c.size), c.error);
        EXPECT_FALSE(view::saveErrorText(c.error, c.path).isEmpty());
    }
    EXPECT_EQ(f.widget.save(folder + "/plot.png", QSize(10, 10), 0.0), SaveError::InvalidSize);
    EXPECT_TRUE(filesIn(folder).isEmpty());
}

TEST(Save, AFolderWithoutWritePermissionIsNotPermitted)
{
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
    QFile::setPermissions(locked, readOnly);
    const auto attempt = [&] {
        return view::saveControl(locked + "/plot.png", view::ExportFormat::Png, QSizeF(20, 10), 1.0, {},
            [](QPainter& p, QSizeF size) { p.fillRect(QRectF(QPointF(0, 0), size), Qt::red); });
    };
    SaveError error = SaveError::None;
    if (canWriteIn(locked)) {
        // Root writes into any folder: the attempt is made by a child process that has given up
        // root for nobody (65534), as a user's program would run.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(setgid(65534) == 0 && setuid(65534) == 0 ? int(attempt()) : 100);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 100) << "could not become nobody";
        error = SaveError(WEXITSTATUS(status));
    } else {
        error = attempt();
    }
    EXPECT_EQ(error, SaveError::NotPermitted);
    EXPECT_TRUE(filesIn(locked).isEmpty());
    QFile::setPermissions(locked, readOnly | QFile::WriteOwner);
}

TEST(Save, AWriteThatFailsMidwayLeavesTheOldFileAsItWas)
{
    // The disk full, as a process meets it: the file size limit makes a write past 4 KiB fail
    // (with the signal it sends ignored), which no user's permissions change.
    OutputFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    rlimit was{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = was;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::vector<SaveError> errors;
    for (QString suffix : {"png", "svg", "pdf"}) {
        const QString name = suffix == QLatin1String("png") ? path : dir.filePath("plot." + suffix);
        errors.push_back(f.widget.save(name, QSize(800, 600)));
    }
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(errors, std::vector<SaveError>(3, SaveError::WriteFailed));
    EXPECT_EQ(filesIn(dir.path()), QStringList{"plot.png"});
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old file"));
}

TEST(Print, APageHoldsThePlotFittedWithItsAspect)
{
    OutputFixture f;
    f.widget.resize(600, 200);  // wider than the page: fitted to its width
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    ASSERT_TRUE(f.widget.print(&printer));

    // A4 at 50 dpi: 413 × 585 pixels; the plot is what is not white.
    const QImage page = pdfPage(printer.outputFileName(), QSize(413, 585));
    ASSERT_FALSE(page.isNull());
    QRect drawn;
    for (int r = 0; r < page.height(); ++r)
        for (int c = 0; c < page.width(); ++c)
            if (page.pixelColor(c, r).lightness() < 250)
                drawn |= QRect(c, r, 1, 1);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_NEAR(double(drawn.width()) / drawn.height(), 3.0, 0.05);
    // As wide as the page within its margins (10 mm each side: 20 pixels at 50 dpi), centred.
    EXPECT_NEAR(drawn.width(), 413 - 2 * 19.7, 3);
    EXPECT_NEAR(drawn.center().y(), 585 / 2.0, 3);
    // What is drawn there is the plot as the screen shows it, at the page's scale.
    const QImage screen = f.widget.renderImage().scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LE(test::differingShare(page.copy(drawn), screen), 0.1);

    QPrinter nowhere;
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(dir.filePath(QStringLiteral("missing/printed.pdf")));
    EXPECT_FALSE(f.widget.print(&nowhere));
}

TEST(SaveAndPrint, TheContextMenusEntriesAskForAFileAndAPrinter)
{
    // The file dialog keeps its last folder in the user's settings: a test's go elsewhere.
    QStandardPaths::setTestModeEnabled(true);
    OutputFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chosen.svg"));
    const auto entry = [&](const QString& text) {
        for (QAction* a : f.widget.contextMenu()->actions())
            if (a->text() == text)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    // What the user does in each dialog, once it is open.
    const auto answer = [](std::function<bool(QWidget*)> act) {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            if (QWidget* dialog = QApplication::activeModalWidget(); dialog && act(dialog))
                timer->deleteLater();
        });
        timer->start();
    };
    answer([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
        return true;
    });
    QAction* save = entry(QString::fromUtf8("Save as\u2026"));
    ASSERT_NE(save, nullptr);
    save->trigger();
    EXPECT_TRUE(QSvgRenderer(path).isValid());

    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    answer([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        if (!dialog)
            return false;
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(printed);
        dialog->done(QDialog::Accepted);
        return true;
    });
    QAction* print = entry(QString::fromUtf8("Print\u2026"));
    ASSERT_NE(print, nullptr);
    print->trigger();
    EXPECT_FALSE(pdfPage(printed, QSize(100, 140)).isNull());
}
