/*
 * Checks the model behind a file browser against real files: how names map to types and icons,
 * listing and sorting, sectioning and filtering, size limits, deletion and previews. Slots run
 * under QtTest, and a slot ending in _data supplies the rows that the slot of the same name
 * fetches by column name. Most tests build a fresh FileFixture, wrap its URLs in BrowserFile or
 * pass them to the shared FileParser, and compare plain values. The parser's exclusion settings
 * outlive a test, so init() clears them before the next run. Deletion tests also look at the disk
 * afterwards, because a returned result alone would not show what was removed.
 */
#include "Base/Log.h"
#include "FileFixture.h"
#include "Files/Core/BrowserFile.h"
#include "Files/Core/FileInfoText.h"
#include "Files/Core/FileParser.h"
#include "Files/Core/FileSections.h"
#include "Files/Core/FileSizeLimit.h"
#include "Files/Core/PreviewKind.h"
#include "Files/Core/PreviewText.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <plist/plist.h>

namespace {
// Keeps the order of the list, so a comparison of names checks sorting as well as membership.
QStringList names(const QList<BrowserFile>& files)
{
    QStringList out;
    for (const BrowserFile& f : files)
        out.append(f.displayName());
    return out;
}

// Goes from XML to a node tree and from there to binary, so a test can feed the same content in
// both encodings. Expects well-formed XML, such as sampleXmlPlist.
QByteArray binaryPlist(const QByteArray& xml)
{
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    // Binary plists can contain zero bytes, so the length is passed explicitly. This constructor
    // copies the bytes, which is why the library's buffer can be released straight afterwards.
    const QByteArray out(bin, qsizetype(length));
    plist_to_bin_free(bin);
    plist_free(root);
    return out;
}

// The keys are deliberately not in alphabetical order here: name, count, list. sampleDescription
// expects count, list, name, so the pair shows that the description sorts them.
const QByteArray sampleXmlPlist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<plist version=\"1.0\"><dict>"
                                  "<key>name</key><string>Demo App</string>"
                                  "<key>count</key><integer>3</integer>"
                                  "<key>list</key><array><string>a/b</string><true/></array>"
                                  "</dict></plist>";
// Expected text for sampleXmlPlist in either encoding. The boolean true appears as 1, "Demo App"
// is quoted while a/b is not, and array elements are separated by commas where dictionary entries
// end in semicolons.
const QString sampleDescription = "{\n"
                                  "    count = 3;\n"
                                  "    list = (\n"
                                  "        a/b,\n"
                                  "        1\n"
                                  "    );\n"
                                  "    name = \"Demo App\";\n"
                                  "}";
} // namespace

class TestFileModel : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row.
    // FileParser::shared() is one object for the whole process, so without the reset the
    // exclusions of one listing row would hide files in later tests.
    void init()
    {
        FileParser::shared()._excludesFileExtensions.clear();
        // reset() leaves no list at all, which is a different state from an empty list.
        FileParser::shared().excludesFilepaths.reset();
    }

    void typeIconAndFolderFlagPerName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("makeFolder");
        QTest::addColumn<BrowserFileType>("type");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("isDirectory");
        QTest::addColumn<QString>("extension");

        QTest::newRow("pdf") << "a.pdf" << false << BrowserFileType::PDF << "pdf@2x.png" << false << "pdf";
        // Suffixes match by exact case: pdf and PDF have types of their own, while Pdf falls back
        // to Default. Having a type does not imply a special icon either, since PDF_Caps, PNG_Caps
        // and JPEG use the plain file image.
        QTest::newRow("PDF") << "b.PDF" << false << BrowserFileType::PDF_Caps << "file@2x.png" << false << "PDF";
        QTest::newRow("Pdf") << "c.Pdf" << false << BrowserFileType::Default << "file@2x.png" << false << "Pdf";
        QTest::newRow("jpeg") << "photo.jpeg" << false << BrowserFileType::JPEG << "file@2x.png" << false << "jpeg";
        QTest::newRow("jpg") << "photo.jpg" << false << BrowserFileType::JPG << "image@2x.png" << false << "jpg";
        QTest::newRow("gif") << "x.gif" << false << BrowserFileType::GIF << "image@2x.png" << false << "gif";
        QTest::newRow("png") << "x.png" << false << BrowserFileType::PNG << "image@2x.png" << false << "png";
        QTest::newRow("PNG") << "x.PNG" << false << BrowserFileType::PNG_Caps << "file@2x.png" << false << "PNG";
        QTest::newRow("zip") << "x.zip" << false << BrowserFileType::ZIP << "zip@2x.png" << false << "zip";
        QTest::newRow("tiff") << "x.tiff" << false << BrowserFileType::Default << "file@2x.png" << false << "tiff";
        QTest::newRow("no extension") << "README" << false << BrowserFileType::Default << "file@2x.png" << false << "";
        // The extension is what follows the last dot, so a.tar.gz yields gz and not tar.gz.
        QTest::newRow("last dot counts") << "a.tar.gz" << false << BrowserFileType::Default << "file@2x.png" << false
                                         << "gz";
        // A regular file with this suffix gets the Directory type and the folder icon, yet
        // isDirectory() stays false. Code that must tell folders from files therefore has to ask
        // isDirectory(), not type().
        QTest::newRow("file named .directory")
            << "notes.directory" << false << BrowserFileType::Directory << "folder@2x.png" << false << "directory";
        // For a real folder the name's suffix is ignored, so Reports.pdf is not a PDF. The empty
        // extension in this row is a filler, as the test skips that comparison for folders.
        QTest::newRow("folder") << "Reports.pdf" << true << BrowserFileType::Directory << "folder@2x.png" << true
                                << QString();
    }
    void typeIconAndFolderFlagPerName()
    {
        QFETCH(QString, name);
        QFETCH(bool, makeFolder);
        QFETCH(BrowserFileType, type);
        QFETCH(QString, image);
        QFETCH(bool, isDirectory);
        QFETCH(QString, extension);
        FileFixture fx;
        // Creates the entry on disk first, since the folder flag and the size come from the file
        // system and not from the name.
        makeFolder ? fx.folder(name) : fx.file(name);
        const BrowserFile file(fx.url(name));
        QCOMPARE(file.type(), type);
        QCOMPARE(BrowserFileTypes::imageName(file.type()), image);
        QCOMPARE(file.isDirectory(), isDirectory);
        QCOMPARE(file.displayName(), name);
        // A file without a suffix has an empty extension, as README does, whereas a folder has no
        // extension value. The listing exclusions depend on this difference.
        QCOMPARE(file.fileExtension().has_value(), !isDirectory);
        if (!isDirectory) {
            QCOMPARE(*file.fileExtension(), extension);
            // The size of 1 relies on the fixture writing a single byte when no content is given.
            QCOMPARE(file.fileSize(), std::optional<qint64>(1));
        }
        QCOMPARE(file.fileAttributes().has_value(), !isDirectory);
    }

    void rawValuesMatchExactly()
    {
        // Pins the number of cases, so adding a type means updating this value. The loop then
        // proves that converting to a raw value and back returns the same type.
        QCOMPARE(BrowserFileTypes::allCases().size(), 24);
        for (BrowserFileType type : BrowserFileTypes::allCases())
            QCOMPARE(BrowserFileTypes::fromRawValue(BrowserFileTypes::rawValue(type)), std::optional(type));
        QCOMPARE(BrowserFileTypes::rawValue(BrowserFileType::Default), QString("file"));
        QCOMPARE(BrowserFileTypes::rawValue(BrowserFileType::JSON_Caps), QString("JSON"));
        // Near misses must give no value: wrong case, an unknown suffix, empty text, a trailing
        // space. The fallback to Default that files such as c.Pdf show therefore happens outside
        // fromRawValue().
        for (const char* text : {"Pdf", "tiff", "", "Directory", "jpg "})
            QVERIFY2(!BrowserFileTypes::fromRawValue(QString::fromLatin1(text)), text);
    }

    void listingSkipsHiddenAndExcluded_data()
    {
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QStringList>("excludedNames");
        QTest::addColumn<QStringList>("expected");
        // Already in the expected listing order: capitals sort before small letters, so README
        // comes first, and the folder docs sits among the files instead of ahead of them.
        const QStringList all{"README", "a.pdf", "b.PDF", "docs", "z.txt"};
        QTest::newRow("nothing excluded") << QStringList() << QStringList() << all;
        QTest::newRow("pdf") << QStringList{"pdf"} << QStringList() << QStringList{"README", "b.PDF", "docs", "z.txt"};
        // The excluded extension is lowercased but the file's own is not. "PDF" becomes "pdf",
        // which hides a.pdf and leaves b.PDF visible, exactly as in the row above.
        QTest::newRow("PDF is lowercased")
            << QStringList{"PDF"} << QStringList() << QStringList{"README", "b.PDF", "docs", "z.txt"};
        // The empty string equals README's empty extension and hides it. docs has no extension
        // value to compare, so it stays.
        QTest::newRow("empty extension hides files without one, no folder")
            << QStringList{""} << QStringList() << QStringList{"a.pdf", "b.PDF", "docs", "z.txt"};
        // Exclusion by URL applies to folders too, unlike exclusion by extension.
        QTest::newRow("by URL") << QStringList() << QStringList{"z.txt", "docs"}
                                << QStringList{"README", "a.pdf", "b.PDF"};
    }
    void listingSkipsHiddenAndExcluded()
    {
        QFETCH(QStringList, extensions);
        QFETCH(QStringList, excludedNames);
        QFETCH(QStringList, expected);
        FileFixture fx;
        // The dot names appear in no expected list, so every row also checks that hidden files and
        // the hidden folder .git are left out.
        for (const char* name : {"README", "a.pdf", "b.PDF", "z.txt", ".hidden", ".config.json"})
            fx.file(name);
        fx.folder("docs");
        fx.folder(".git");
        FileParser& parser = FileParser::shared();
        parser._excludesFileExtensions = extensions;
        // Rows without names leave the setting without a value, so the listing is also tested with
        // no URL list present.
        if (!excludedNames.isEmpty()) {
            QList<QUrl> urls;
            for (const QString& name : excludedNames)
                urls.append(fx.url(name));
            // A URL that only names the same file differently hides nothing.
            urls.append(QUrl::fromLocalFile(fx.path("./a.pdf")));
            parser.excludesFilepaths = urls;
        }
        QCOMPARE(names(parser.listDirectory(fx.url())), expected);
    }

    void unreadableFolderListsEmpty()
    {
        FileFixture fx;
        fx.file("plain.txt");
        // A missing folder and a path that is a regular file both give an empty list, so a caller
        // cannot tell them from an empty folder by the result.
        QVERIFY(FileParser::shared().listDirectory(fx.url("missing")).isEmpty());
        QVERIFY(FileParser::shared().listDirectory(fx.url("plain.txt")).isEmpty());
    }

    // Names are compared by code point after composing accents. In the decomposed row, e plus
    // U+0301 becomes U+00E9, so both accented names follow f (0x66), and then a sorts before x.
    // The returned name keeps the spelling it has on disk.
    void sortsByCodePointsAfterNfc_data()
    {
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QStringList>("expected");
        // The code points are B 0x42, a 0x61, b 0x62 and U+00C1, which gives the expected order
        // directly. No locale rules take part.
        QTest::newRow("case before accent")
            << QStringList{"b", "B", "a", "\u00C1"} << QStringList{"B", "a", "b", "\u00C1"};
        QTest::newRow("Zeta before alpha") << QStringList{"alpha", "Zeta"} << QStringList{"Zeta", "alpha"};
        // Raw UTF-16 would put the decomposed e (0x65) before "\u00E9a".
        QTest::newRow("decomposed accent")
            << QStringList{"e\u0301x", "\u00E9a", "f"} << QStringList{"f", "\u00E9a", "e\u0301x"};
        // UTF-16 order would put the surrogate pair (0xD83D) before U+FF21.
        QTest::newRow("beyond the basic plane")
            << QStringList{"\U0001F600", "\uFF21"} << QStringList{"\uFF21", "\U0001F600"};
    }
    void sortsByCodePointsAfterNfc()
    {
        QFETCH(QStringList, created);
        QFETCH(QStringList, expected);
        FileFixture fx;
        for (const QString& name : created)
            fx.file(name);
        QCOMPARE(names(FileParser::shared().listDirectory(fx.url())), expected);
    }

    void sectionOfAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("lower") << "apple"
                               << "A";
        QTest::newRow("upper") << "Banana"
                               << "B";
        // An accented Latin letter is filed under its base letter, whether it is stored composed
        // or as a letter plus combining mark.
        QTest::newRow("composed accent") << "\u00C9clair"
                                         << "E";
        QTest::newRow("decomposed accent") << "e\u0301t\u00E9"
                                           << "E";
        QTest::newRow("digit") << "2024 report"
                               << "#";
        QTest::newRow("punctuation") << "_notes"
                                     << "#";
        // A letter outside A to Z that has no such base letter goes to the # section along with
        // digits and punctuation.
        QTest::newRow("other script") << "\u65E5\u672C"
                                      << "#";
        QTest::newRow("beyond the basic plane") << "\U0001F600 smile"
                                                << "#";
    }
    void sectionOfAName()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        const QStringList titles = FileSections::sectionTitles();
        QCOMPARE(titles.size(), 27);
        QCOMPARE(titles.first(), QString("A"));
        QCOMPARE(titles.last(), QString("#"));
        // sectionForName() returns an index into sectionTitles(), so the two have to stay in step.
        // The checks above fix the layout as 26 letters followed by #.
        QCOMPARE(titles.at(FileSections::sectionForName(name)), title);
    }

    void groupsInCollationOrder()
    {
        FileFixture fx;
        for (const char* name : {"b", "B", "a", "zeta", "9lives"})
            fx.file(name);
        fx.file("\u00C1");
        // The listing arrives in code point order, with B ahead of a and U+00C1 last. group() has
        // to return one list per title, empty ones included, so that section indexes line up with
        // the titles.
        const QList<QList<BrowserFile>> sections = FileSections::group(FileParser::shared().listDirectory(fx.url()));
        QCOMPARE(sections.size(), 27);
        QCOMPARE(names(sections.at(0)), (QStringList{"a", "\u00C1"}));
        // Inside a section the order is by collation, not code point: b comes before B here,
        // although the listing delivers B first. Merely splitting the listing into sections would
        // fail this check.
        QCOMPARE(names(sections.at(1)), (QStringList{"b", "B"}));
        QCOMPARE(names(sections.at(25)), QStringList{"zeta"});
        QCOMPARE(names(sections.at(26)), QStringList{"9lives"});
        int filled = 0;
        for (const auto& section : sections)
            filled += section.isEmpty() ? 0 : 1;
        // Six files fill the sections A, B, Z and #. Counting them catches a file that was also
        // put in a section not checked above.
        QCOMPARE(filled, 4);
    }

    void filterMatchesSubstringsAndEmptyTextShowsAll()
    {
        FileFixture fx;
        for (const char* name : {"Report.pdf", "notes.txt", "old report.txt"})
            fx.file(name);
        const QList<BrowserFile> files = FileParser::shared().listDirectory(fx.url());
        // Matching ignores case and accepts the text anywhere in the name, and the matches keep
        // the order of the input.
        QCOMPARE(names(FileSections::filter(files, "REPORT")), (QStringList{"Report.pdf", "old report.txt"}));
        QCOMPARE(names(FileSections::filter(files, "")), names(files));
        QVERIFY(FileSections::filter(files, "zzz").isEmpty());
    }

    void sizeLimitBoundary_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<FileSizeLimit::Decision>("decision");
        QTest::newRow("4,500,000") << qint64(4'500'000) << FileSizeLimit::Decision::hand;
        QTest::newRow("one byte under") << qint64(5'242'879) << FileSizeLimit::Decision::hand;
        // The limit is 5 * 1024 * 1024 = 5,242,880 bytes and the comparison is strictly greater,
        // so a file of exactly that size still passes.
        QTest::newRow("exactly 5 MB is not greater") << qint64(5'242'880) << FileSizeLimit::Decision::hand;
        QTest::newRow("one byte over") << qint64(5'242'881) << FileSizeLimit::Decision::tooLarge;
        // Widening to qint64 before the shift keeps the type the column was declared with. The
        // outer parentheses keep this shift apart from the streaming operator.
        QTest::newRow("a gigabyte") << (qint64(1) << 30) << FileSizeLimit::Decision::tooLarge;
    }
    void sizeLimitBoundary()
    {
        QFETCH(qint64, size);
        QFETCH(FileSizeLimit::Decision, decision);
        FileFixture fx;
        const BrowserFile file(QUrl::fromLocalFile(fx.sparse("big.bin", size)));
        // Confirms the reported size first, so a wrong decision below points to the limit and not
        // to the file setup.
        QCOMPARE(file.fileSize(), std::optional<qint64>(size));
        QCOMPARE(FileSizeLimit::decide(file), decision);
        QCOMPARE(FileSizeLimit::alertMessage(), QString("File is greater than 5.0 MB"));
        QCOMPARE(FileSizeLimit::alertTitle(), QString("Alert"));
    }

    // An unknown size has its own outcome, so a caller can tell it from both a file that fits and
    // one that is too large.
    void sizeThatCannotBeReadDecidesNothing()
    {
        FileFixture fx;
        const BrowserFile gone(fx.url("vanished.pdf"));
        QVERIFY(!gone.fileAttributes());
        QCOMPARE(FileSizeLimit::decide(gone), FileSizeLimit::Decision::unreadable);
        // The link itself exists but its target does not. Size is judged through the link, so this
        // case ends as unreadable too.
        QVERIFY(QFile::link(fx.path("nowhere"), fx.path("dangling.pdf")));
        QCOMPARE(FileSizeLimit::decide(BrowserFile(fx.url("dangling.pdf"))), FileSizeLimit::Decision::unreadable);
    }

    void deletesAFolderWithItsContents()
    {
        FileFixture fx;
        // The nested file makes sure that removal is recursive, as a plain directory removal fails
        // on a folder that is not empty.
        fx.file("docs/sub/deep.txt");
        fx.file("docs/top.txt");
        const BrowserFile folder(fx.url("docs"));
        QCOMPARE(folder.deleteItem(fx.dir.path()), BrowserFile::DeleteResult::deleted);
        QVERIFY(!QFileInfo::exists(fx.path("docs")));
    }

    void deletingALinkKeepsItsTarget()
    {
        FileFixture root;
        FileFixture outside;
        outside.file("keep/precious.txt");
        outside.file("alone.txt");
        QVERIFY(QFile::link(outside.path("keep"), root.path("linked folder")));
        QVERIFY(QFile::link(outside.path("alone.txt"), root.path("linked.txt")));
        const BrowserFile linkedFolder(root.url("linked folder"));
        // isDirectory() follows the link, so a deletion that recursed on this flag alone would
        // empty the target folder. deleteItem() has to remove the link as a single entry.
        QVERIFY(linkedFolder.isDirectory());
        QCOMPARE(linkedFolder.deleteItem(root.dir.path()), BrowserFile::DeleteResult::deleted);
        QCOMPARE(BrowserFile(root.url("linked.txt")).deleteItem(root.dir.path()), BrowserFile::DeleteResult::deleted);
        // isSymLink() looks at the link itself. exists() follows links and would also be false for
        // a link left behind with its target gone.
        QVERIFY(!QFileInfo(root.path("linked folder")).isSymLink());
        QVERIFY(!QFileInfo(root.path("linked.txt")).isSymLink());
        QVERIFY(QFileInfo::exists(outside.path("keep/precious.txt")));
        QVERIFY(QFileInfo::exists(outside.path("alone.txt")));
    }

    // deleteItem() must judge where a path really leads, not how it is spelled. The link entry
    // itself counts as inside the root, as deletingALinkKeepsItsTarget shows, but what is reached
    // through it does not.
    void refusesToDeleteOutsideTheRoot()
    {
        FileFixture root;
        FileFixture outside;
        outside.file("keep/precious.txt");
        root.file("inside.txt");
        QVERIFY(QFile::link(outside.path("keep"), root.path("linked")));
        const QString rootPath = root.dir.path();
        QCOMPARE(BrowserFile(outside.url("keep/precious.txt")).deleteItem(rootPath),
                 BrowserFile::DeleteResult::outsideRoot);
        // Lexically inside, really outside: through the link.
        QCOMPARE(BrowserFile(root.url("linked/precious.txt")).deleteItem(rootPath),
                 BrowserFile::DeleteResult::outsideRoot);
        // With a root of /tmp/a and an outside folder /tmp/b, this builds
        // /tmp/a/../b/keep/precious.txt. It starts with the root path as text but leaves it once
        // the dots are resolved. The trick needs both fixtures to share a parent folder.
        QCOMPARE(BrowserFile(QUrl::fromLocalFile(rootPath + "/../" + QFileInfo(outside.dir.path()).fileName() +
                                                 "/keep/precious.txt"))
                     .deleteItem(rootPath),
                 BrowserFile::DeleteResult::outsideRoot);
        // The root itself is refused with the same result, so the browser's top folder cannot be
        // deleted through this call.
        QCOMPARE(BrowserFile(root.url()).deleteItem(rootPath), BrowserFile::DeleteResult::outsideRoot);
        // Checks the disk as well, since a refusal that came after a removal would still return
        // the expected value.
        QVERIFY(QFileInfo::exists(outside.path("keep/precious.txt")));
        QVERIFY(QFileInfo::exists(root.path("inside.txt")));
    }

    void deletingWhatIsGonePrintsOneLine()
    {
        FileFixture fx;
        QStringList lines;
        // The sink writes to a local list by reference, so it must not outlive this method.
        // Passing an empty function below detaches it.
        Log::setSink([&lines](const QString& line) { lines.append(line); });
        const BrowserFile gone(fx.url("gone.txt"));
        QCOMPARE(gone.deleteItem(fx.dir.path()), BrowserFile::DeleteResult::failed);
        Log::setSink({});
        QCOMPARE(lines.size(), 1);
        // The prefix is matched to the letter, including the URL form of the path. What follows
        // "Error:" is left open because the reason's wording can differ between systems.
        QVERIFY2(lines.first().startsWith(
                     "An error occured when trying to delete file:" + fx.url("gone.txt").toString() + " Error:"),
                 qPrintable(lines.first()));
    }

    void previewChoicePerType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PreviewKind>("kind");
        QTest::newRow("json") << "a.json" << QByteArray("{\"a\":1}") << PreviewKind::propertyListText;
        // The same bytes as in the row above give another kind, because the suffix JSON is not
        // treated like json.
        QTest::newRow("JSON is plain text") << "b.JSON" << QByteArray("{\"a\":1}") << PreviewKind::text;
        QTest::newRow("plist") << "c.plist" << sampleXmlPlist << PreviewKind::propertyListText;
        // The suffix PLIST gets no property list handling, and these bytes are not usable as text.
        // Under the suffix .plist, textOf() can describe the same content, as the binary row of
        // previewText shows.
        QTest::newRow("binary PLIST has no preview") << "d.PLIST" << binaryPlist(sampleXmlPlist) << PreviewKind::none;
        QTest::newRow("txt") << "e.txt" << QByteArray("hello") << PreviewKind::text;
        QTest::newRow("pdf by content") << "f.PDF" << QByteArray("%PDF-1.4\n") << PreviewKind::pdf;
        // The explicit length keeps the two trailing zero bytes, as a constructor given only the
        // pointer would stop at the first zero and store four bytes.
        QTest::newRow("zip") << "g.zip" << QByteArray("PK\x03\x04\0\0", 6) << PreviewKind::none;
        QTest::newRow("not UTF-8") << "h.txt" << QByteArray("\xff\xfe\xfa") << PreviewKind::none;
        // Spaces are valid UTF-8, so the size is what rules out a preview here. One byte over
        // PreviewText::maxTextBytes is enough.
        QTest::newRow("big json") << "i.json" << QByteArray(PreviewText::maxTextBytes + 1, ' ') << PreviewKind::none;
        QTest::newRow("big text") << "j.txt" << QByteArray(PreviewText::maxTextBytes + 1, 'a') << PreviewKind::none;
    }
    void previewChoicePerType()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(PreviewKind, kind);
        FileFixture fx;
        fx.file(name, bytes);
        QCOMPARE(PreviewKinds::forFile(BrowserFile(fx.url(name))), kind);
    }

    void imagesAndFoldersByContent()
    {
        FileFixture fx;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(fx.path("photo.jpg"), "PNG")); // the content decides, not the name
        fx.folder("docs");
        QCOMPARE(PreviewKinds::forFile(BrowserFile(fx.url("photo.jpg"))), PreviewKind::image);
        QCOMPARE(PreviewKinds::forFile(BrowserFile(fx.url("docs"))), PreviewKind::none);
    }

    void previewText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Formatting keeps the keys in source order, indents by two spaces, puts a space on both
        // sides of the colon and leaves an empty object on one line. The escaped slashes come out
        // plain.
        QTest::newRow("json pretty, slashes plain")
            << "a.json" << QByteArray("{\"url\":\"http:\\/\\/x\\/y\",\"list\":[1,2.5,true,null],\"e\":{}}")
            << QString("{\n  \"url\" : \"http://x/y\",\n  \"list\" : [\n    1,\n    2.5,\n    true,\n    null\n  ],\n"
                       "  \"e\" : {}\n}");
        // Text that cannot be parsed is shown as it stands instead of being refused, so a damaged
        // file can still be read. The broken plist row follows the same rule.
        QTest::newRow("malformed json raw") << "b.json" << QByteArray("{\"a\": <b>") << QString("{\"a\": <b>");
        QTest::newRow("lone json value raw") << "c.json" << QByteArray("42") << QString("42");
        QTest::newRow("xml plist") << "d.plist" << sampleXmlPlist << sampleDescription;
        // Both encodings must produce an identical description, so the reader cannot tell from the
        // preview how the file was stored.
        QTest::newRow("binary plist") << "e.plist" << binaryPlist(sampleXmlPlist) << sampleDescription;
        QTest::newRow("broken plist raw") << "f.plist" << QByteArray("<plist><dict>") << QString("<plist><dict>");
    }
    void previewText()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        FileFixture fx;
        fx.file(name, bytes);
        QCOMPARE(PreviewText::textOf(BrowserFile(fx.url(name))), std::optional<QString>(text));
    }

    // The raw fallback for malformed content does not cover these cases: bytes that are not UTF-8,
    // a file that is missing and one over the size limit give no value at all.
    void previewTextGivesNothingForBadBytes()
    {
        FileFixture fx;
        // The byte 0xFF cannot occur in UTF-8, so decoding fails before any JSON parsing could
        // matter.
        fx.file("bad.json", QByteArray("{\xff"));
        QVERIFY(!PreviewText::textOf(BrowserFile(fx.url("bad.json"))));
        QVERIFY(!PreviewText::textOf(BrowserFile(fx.url("missing.json"))));
        fx.file("big.plist", QByteArray(PreviewText::maxTextBytes + 1, 'a'));
        QVERIFY(!PreviewText::textOf(BrowserFile(fx.url("big.plist"))));
    }

    void htmlEscaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "abc"
                               << "abc";
        QTest::newRow("markup") << "<script>alert(1)</script>"
                                << "&lt;script&gt;alert(1)&lt;/script&gt;";
        // The ampersand has to be replaced before the other characters. Done last, it would also
        // hit the entities just produced and turn a plain < into &amp;lt;.
        QTest::newRow("ampersand first") << "&lt; & >"
                                         << "&amp;lt; &amp; &gt;";
        QTest::newRow("quotes") << "\"a\" 'b'"
                                << "&quot;a&quot; &apos;b&apos;";
    }
    void htmlEscaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(PreviewText::escapeHtml(text), escaped);
        // page() escapes its argument itself, so callers pass raw text. Handing it escaped text
        // would show the entities literally.
        QCOMPARE(PreviewText::page(text),
                 "<html><head><meta name='viewport' content='initial-scale=1.0, user-scalable=no'></head><body><pre>" +
                     escaped + "</pre></body></html>");
    }

    // The flag swaps the device name in steps 1 and 3, and the app name fills steps 3 and 4. The
    // space before each blank line is part of the expected text.
    void informationText_data()
    {
        QTest::addColumn<bool>("pad");
        QTest::addColumn<QString>("text");
        QTest::newRow("phone")
            << false
            << "1. Connect your iPhone with a Computer by USB \n\n2. Open iTunes in the computer \n\n"
               "3. iTunes -> iPhone -> Apps -> File Sharing -> Demo \n\n4. Add files to Demo App.";
        QTest::newRow("tablet") << true
                                << "1. Connect your iPad with a Computer by USB \n\n2. Open iTunes in the computer \n\n"
                                   "3. iTunes -> iPad -> Apps -> File Sharing -> Demo \n\n4. Add files to Demo App.";
    }
    void informationText()
    {
        QFETCH(bool, pad);
        QFETCH(QString, text);
        QCOMPARE(FileInfoText::text(pad, "Demo"), text);
    }
};

// Runs on QCoreApplication, so no display is needed, and QImage works without one. The moc output
// is included after the class because a Q_OBJECT class defined in a .cpp file needs it in the same
// translation unit.
QTEST_GUILESS_MAIN(TestFileModel)
#include "tst_filemodel.moc"
