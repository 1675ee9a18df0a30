/*
 * Checks how image names become bundle files, how drawings are tinted and sized, and how
 * renderings are kept on disk. A lookup can be answered from the memory cache, from a kept file or
 * by rendering the SVG, so the cache tests empty QPixmapCache between lookups to force one of the
 * latter two. They work on a small bundle of their own and tell the sources apart by colour. The
 * last test draws a contact sheet for the eye and checks only that it could be saved.
 */
#include "Base/Bundle.h"
#include "Platform/ImageAssets.h"
#include "Platform/RenderedImageCache.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A square drawing filled with one colour; the padding makes each file's size its own.
QByteArray squareDrawing(const char* colour, int padding = 0)
{
    // The padding is blanks between two tags, so it changes the file's length but not the picture.
    // The colours used here are all seven characters long, so without padding the files would be
    // equally long.
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">") +
           QByteArray(padding, ' ') + "<rect width=\"20\" height=\"20\" fill=\"" + colour + "\"/></svg>";
}

QStringList renderedFiles()
{
    QStringList files;
    // Looks only at the folder itself, not below it; a folder that does not exist gives an empty
    // list.
    QDirIterator it(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/rendered", {"*.argb"},
                    QDir::Files);
    while (it.hasNext())
        files << it.next();
    return files;
}

// A bundle of one drawing, "swatch", in a folder of its own for the test's run.
struct DrawingBundle {
    QTemporaryDir dir;
    // Members are initialised before the constructor's body runs, so this holds the folder from
    // before the change.
    QByteArray previous = qgetenv("GRIEVANCE_BUNDLE_DIR");
    DrawingBundle()
    {
        QDir(dir.path()).mkpath("Images");
        qputenv("GRIEVANCE_BUNDLE_DIR", dir.path().toUtf8());
        // Earlier renderings must go from disk and memory, or the tests could neither count the
        // files they caused nor know that "swatch" was drawn from their own SVG.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/rendered").removeRecursively();
        QPixmapCache::clear();
    }
    ~DrawingBundle()
    {
        // Runs before the member dir deletes its folder, so the variable does not go on naming a
        // removed folder. The renderings on disk stay until the next DrawingBundle clears them.
        qputenv("GRIEVANCE_BUNDLE_DIR", previous);
        QPixmapCache::clear();
    }
    void write(const QByteArray& svg) const
    {
        // Truncating lets a second call replace the drawing under the same name, as
        // changedDrawingIsRenderedAgain() needs.
        QFile file(dir.filePath("Images/swatch.svg"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(svg);
    }
};
} // namespace

// Every image the screens name; each must be in the bundle.
static const QStringList kNamedImages = {"ic_attach",
                                         "ic_calendar",
                                         "ic_camera",
                                         "ic_document",
                                         "ic_down_arrow",
                                         "ic_edit",
                                         "ic_header_back",
                                         "ic_header_close",
                                         "ic_header_delete",
                                         "ic_header_menu",
                                         "ic_header_notification",
                                         "ic_header_search",
                                         "ic_home",
                                         "ic_login",
                                         "ic_login_emblem",
                                         "ic_login_logo",
                                         "ic_login_user",
                                         "ic_logout",
                                         "ic_minus",
                                         "ic_photo_library",
                                         "ic_plus",
                                         "ic_pull_to_refresh",
                                         "ic_radio_deselected",
                                         "ic_radio_selected",
                                         "ic_reg_check_selected",
                                         "ic_reg_informer",
                                         "ic_reg_ngo",
                                         "ic_reg_victim",
                                         "ic_sign_up_check_deselected",
                                         "ic_sign_up_check_selected",
                                         "ic_user",
                                         "background-large",
                                         "spinner-large",
                                         "banner_placeholder",
                                         "info_white",
                                         "folder@2x.png",
                                         "image@2x.png",
                                         "file@2x.png",
                                         "pdf@2x.png",
                                         "zip@2x.png",
                                         "ic_phone",
                                         "ic_email",
                                         "ic_map_pin"};

class TestImageAssets : public QObject {
    Q_OBJECT
private slots:
    void namedImagesExist();
    void nameResolution_data();
    void nameResolution();
    void templateTintKeepsAlpha();
    void pixmapSizes();
    void renderedDrawingIsKeptAndReused();
    void changedDrawingIsRenderedAgain();
    void damagedKeptRenderingIsIgnored_data();
    void damagedKeptRenderingIsIgnored();
    void saveIconGrid();
};

void TestImageAssets::namedImagesExist()
{
    for (const QString& name : kNamedImages) {
        // The file being there is not enough: the next check also needs it to render. The message
        // names the image, since the loop stops at the first failure.
        QVERIFY2(ImageAssets::exists(name), qPrintable(name));
        QVERIFY2(!UIImageNamed(name).isNull(), qPrintable(name));
    }
}

void TestImageAssets::nameResolution_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "ic_home"
                           << "ic_home.svg";
    QTest::newRow("scale and extension") << "folder@2x.png"
                                         << "folder.svg";
    QTest::newRow("extension only") << "ic_home.svg"
                                    << "ic_home.svg";
    QTest::newRow("missing") << "ic_no_such_image"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    // Simply joined to the Images folder, this name would lead back to an existing drawing, so the
    // row shows that the name itself is refused.
    QTest::newRow("path out of the bundle") << "../Images/ic_home"
                                            << "";
    QTest::newRow("sub folder") << "Colors/blue"
                                << "";
    QTest::newRow("hidden file") << ".ic_home"
                                 << "";
}

void TestImageAssets::nameResolution()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QString path = ImageAssets::path(name);
    if (file.isEmpty()) {
        // A refused name has to give nothing by all three ways in: path, pixmap and icon.
        QVERIFY(path.isEmpty());
        QVERIFY(UIImageNamed(name).isNull());
        QVERIFY(ImageAssets::icon(name).isNull());
    } else {
        QCOMPARE(path, Bundle::path("Images/" + file));
    }
}

void TestImageAssets::templateTintKeepsAlpha()
{
    const QImage plain = UIImageNamed("ic_reg_check_selected", QSize(48, 48)).toImage();
    const QImage tinted = UIImageNamed("ic_reg_check_selected", QSize(48, 48), Qt::white).toImage();
    QCOMPARE(tinted.size(), plain.size());
    int opaque = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QColor p = plain.pixelColor(x, y);
            const QColor t = tinted.pixelColor(x, y);
            QCOMPARE(t.alpha(), p.alpha());
            // Colour is compared only where the pixel is fully opaque; at soft edges, rounding for
            // the alpha can shift the colour values slightly.
            if (t.alpha() == 255) {
                ++opaque;
                QCOMPARE(t.rgb(), QColor(Qt::white).rgb());
            }
        }
    }
    // Without this, an entirely transparent picture would pass the loop with no colour ever
    // compared.
    QVERIFY(opaque > 0);
    // The tick is cut out of the disc, so it still shows when tinted.
    QCOMPARE(tinted.pixelColor(24, 8).alpha(), 255);
    // A point inside the tick, where the disc has to stay fully clear.
    QCOMPARE(tinted.pixelColor(22, 31).alpha(), 0);
}

void TestImageAssets::pixmapSizes()
{
    // With no size given, the drawing's own size is used; a given size is met exactly.
    QCOMPARE(UIImageNamed("ic_home").size(), QSize(24, 24));
    QCOMPARE(UIImageNamed("ic_home", QSize(37, 37)).size(), QSize(37, 37));
    QCOMPARE(ImageAssets::naturalSize("banner_placeholder"), QSize(320, 160));
    QVERIFY(ImageAssets::allNames().contains("ic_pull_to_refresh"));
    // Names are listed without their extension, in the form the lookups take.
    QVERIFY(!ImageAssets::allNames().contains("ic_pull_to_refresh.svg"));
}

// A drawing is rendered once into the cache folder; a later run (here: an emptied memory
// cache) reads that PNG rather than the SVG.
void TestImageAssets::renderedDrawingIsKeptAndReused()
{
    DrawingBundle bundle;
    bundle.write(squareDrawing("#00ff00"));
    // The 20 x 20 square fills the drawing, so the centre pixel is pure colour, away from any
    // softened edge.
    QCOMPARE(UIImageNamed("swatch", QSize(16, 16)).toImage().pixelColor(8, 8), QColor(0, 255, 0));
    const QStringList files = renderedFiles();
    QCOMPARE(files.size(), 1);
    QImage kept = RenderedImageCache::read(files.first());
    QCOMPARE(kept.size(), QSize(16, 16));
    QCOMPARE(kept.pixelColor(8, 8), QColor(0, 255, 0));

    // What is read back is the kept file, not a fresh rendering.
    kept.fill(Qt::blue);
    // Blue appears nowhere in the SVG, so a blue pixel further down can only come from this file.
    QVERIFY(RenderedImageCache::write(files.first(), kept));
    QPixmapCache::clear();
    const QImage again = UIImageNamed("swatch", QSize(16, 16)).toImage();
    QCOMPARE(again.size(), QSize(16, 16));
    QCOMPARE(again.pixelColor(8, 8), QColor(Qt::blue));
    // Another size is a rendering of its own.
    QCOMPARE(UIImageNamed("swatch", QSize(24, 24)).toImage().pixelColor(12, 12), QColor(0, 255, 0));
    // The blue 16 x 16 file stays and a 24 x 24 one joins it. The green pixel above shows that the
    // larger picture was not scaled up from the blue one.
    QCOMPARE(renderedFiles().size(), 2);
}

// A drawing that changed never shows its old rendering.
void TestImageAssets::changedDrawingIsRenderedAgain()
{
    DrawingBundle bundle;
    bundle.write(squareDrawing("#00ff00"));
    QCOMPARE(UIImageNamed("swatch", QSize(16, 16)).toImage().pixelColor(8, 8), QColor(0, 255, 0));
    // Seven blanks make this file longer than the first, so the two differ in size even if both
    // are written within one tick of the file clock.
    bundle.write(squareDrawing("#ff0000", 7));
    // With memory emptied, a green result could only come from the outdated file on disk.
    QPixmapCache::clear();
    QCOMPARE(UIImageNamed("swatch", QSize(16, 16)).toImage().pixelColor(8, 8), QColor(255, 0, 0));
}

// "keep" is how many leading bytes survive, with -1 for all of them. "tail" is added at the end,
// except in the last row, where it overwrites the first four bytes.
void TestImageAssets::damagedKeptRenderingIsIgnored_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("empty") << 0 << QByteArray();
    QTest::newRow("header only") << 16 << QByteArray();
    QTest::newRow("cut short") << 16 + 100 << QByteArray();
    QTest::newRow("too long") << -1 << QByteArray("extra");
    QTest::newRow("another format") << -1 << QByteArray("PNG!");
}

// A kept file cut short, grown or of another kind is rendered again, never shown half read.
void TestImageAssets::damagedKeptRenderingIsIgnored()
{
    QFETCH(int, keep);
    QFETCH(QByteArray, tail);
    DrawingBundle bundle;
    bundle.write(squareDrawing("#00ff00"));
    QCOMPARE(UIImageNamed("swatch", QSize(16, 16)).toImage().pixelColor(8, 8), QColor(0, 255, 0));
    const QStringList files = renderedFiles();
    QCOMPARE(files.size(), 1);
    QFile file(files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // Closed first because a QFile that is already open cannot be opened again in another mode.
    file.close();
    if (keep >= 0)
        bytes.truncate(keep);
    // Comparing with a QByteArray compares the characters; two plain char pointers would compare
    // addresses. Replacing four bytes by four keeps the length, so only the start of the file
    // gives it away.
    if (QTest::currentDataTag() == QByteArray("another format"))
        bytes.replace(0, 4, tail);
    else
        bytes.append(tail);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // Closing flushes the bytes, so the read below sees the damaged file in full.
    file.close();
    // Shows first that the damage is noticed by the reader itself; the lookup after it then has to
    // fall back on the SVG.
    QVERIFY(RenderedImageCache::read(files.first()).isNull());

    QPixmapCache::clear();
    QCOMPARE(UIImageNamed("swatch", QSize(16, 16)).toImage().pixelColor(8, 8), QColor(0, 255, 0));
    // Rendered again and kept whole again.
    QCOMPARE(RenderedImageCache::read(files.first()).size(), QSize(16, 16));
}

// A sheet of every image, plain on white and as a white template on blue, to look at.
void TestImageAssets::saveIconGrid()
{
    const QStringList names = ImageAssets::allNames();
    const int columns = 6;
    const QSize cell(210, 104);
    // Division rounded up, so a last row that is partly filled still gets its place: 13 names give
    // (13 + 5) / 6 = 3 rows.
    const int rows = int((names.size() + columns - 1) / columns);
    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    sheet.fill(QColor("#F4F6F9"));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = 0; i < names.size(); ++i) {
        // Fills row by row: i = 8 is column 2, row 1, so its box starts at (420, 104).
        const QRect box(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()), cell);
        const QRect inner = box.adjusted(6, 6, -6, -6);
        painter.fillRect(inner, Qt::white);
        const QRect left(inner.left() + 8, inner.top() + 8, 72, 56);
        // right() is the last column inside the box. In the first cell inner covers x 6 to 203,
        // the white panel 14 to 85 and the blue one 123 to 194.
        const QRect right(inner.right() - 80, inner.top() + 8, 72, 56);
        painter.fillRect(right, QColor("#1E5AA8"));
        QSize natural = ImageAssets::naturalSize(names.at(i));
        // Fits the longer side to 48, upwards too: 320 x 160 becomes 48 x 24 and 24 x 24 becomes
        // 48 x 48, both within the 72 x 56 panels.
        natural.scale(QSize(48, 48), Qt::KeepAspectRatio);
        // Placed at the origin so that moving it by the difference of the two centres centres it
        // in a panel. A 48 wide icon in the first cell moves by 49 - 23 = 26 and leaves 12 on
        // either side.
        const QRect leftIcon(QPoint(0, 0), natural);
        painter.drawPixmap(leftIcon.translated(left.center() - leftIcon.center()), UIImageNamed(names.at(i), natural));
        painter.drawPixmap(leftIcon.translated(right.center() - leftIcon.center()),
                           UIImageNamed(names.at(i), natural, Qt::white));
        painter.setPen(QColor("#233A5E"));
        painter.drawText(QRect(inner.left(), inner.bottom() - 24, inner.width(), 20), Qt::AlignCenter, names.at(i));
    }
    // The painter is still in scope, so it is ended by hand to finish with the image before it is
    // saved.
    painter.end();
    const QString dir = QDir(Bundle::resourcesDir()).absoluteFilePath("../screenshots");
    // mkpath() also succeeds when the folder is already there, so repeated runs replace the same
    // sheet.
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(sheet.save(dir + "/icons.png"));
}

// Pixmaps need a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(TestImageAssets)
#include "tst_imageassets.moc"
