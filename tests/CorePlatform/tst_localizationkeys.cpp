// Every key phrase the app looks up is in the bundle's table: a missing one
// shows an empty label or banner, never the key.

#include "Base/Enums.h"
#include "Base/Localization.h"
#include "Base/PlistReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kSourceDir = QStringLiteral(GRIEVANCE_SOURCE_DIR "/src");
const QString kBundleDir = QStringLiteral(GRIEVANCE_SOURCE_DIR "/Resources");

// Walks the code from `from`, stepping over string literals, until `stop` says so;
// returns where it stopped (-1: the end).
template <class Stop> qsizetype scanCode(const QString& code, qsizetype from, Stop stop)
{
    bool inString = false;
    for (qsizetype i = from; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (stop(c)) {
            return i;
        }
    }
    return -1;
}

// The text between the parenthesis at `open` and its partner.
QString argumentsAt(const QString& source, qsizetype open)
{
    int depth = 0;
    const qsizetype close = scanCode(source, open, [&depth](QChar c) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        return c == ')' && depth == 0;
    });
    return close < 0 ? QString() : source.mid(open + 1, close - open - 1);
}

// The first argument of an argument list (up to a top-level comma).
QString firstArgument(const QString& arguments)
{
    int depth = 0;
    const qsizetype comma = scanCode(arguments, 0, [&depth](QChar c) {
        depth += (c == '(' || c == '{') ? 1 : (c == ')' || c == '}') ? -1 : 0;
        return c == ',' && depth == 0;
    });
    return comma < 0 ? arguments : arguments.left(comma);
}

QStringList literalsIn(const QString& expression)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList out;
    for (const auto& match : literal.globalMatch(expression))
        out.append(match.captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\"")));
    return out;
}

// The source without its comments, which may quote phrases that are no keys.
QString withoutComments(const QString& source)
{
    QString out;
    out.reserve(source.size());
    QChar quote;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        const QChar next = i + 1 < source.size() ? source.at(i + 1) : QChar();
        if (!quote.isNull()) {
            out.append(c);
            if (c == '\\' && !next.isNull()) {
                out.append(next);
                ++i;
            } else if (c == quote) {
                quote = QChar();
            }
        } else if (c == '/' && next == '/') {
            while (i < source.size() && source.at(i) != '\n')
                ++i;
            out.append('\n');
        } else if (c == '/' && next == '*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? source.size() : end + 1;
            out.append(' ');
        } else {
            if (c == '"' || c == '\'')
                quote = c;
            out.append(c);
        }
    }
    return out;
}

struct SourceFile {
    QString path;
    QString text;
};

QList<SourceFile> sources()
{
    QList<SourceFile> files;
    QDirIterator it(kSourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.append({QDir(kSourceDir).relativeFilePath(file.fileName()),
                          withoutComments(QString::fromUtf8(file.readAll()))});
    }
    return files;
}

// Functions that take a key phrase as their first parameter and localize it themselves.
QSet<QString> keyTakingFunctions(const QList<SourceFile>& files)
{
    static const QRegularExpression declaration(
        QStringLiteral("(\\w+)\\s*\\(\\s*const QString&\\s*(?:keyPhrase|captionKey)\\b"));
    QSet<QString> names{QStringLiteral("localizedString")};
    for (const SourceFile& file : files)
        for (const auto& match : declaration.globalMatch(file.text))
            names.insert(match.captured(1));
    return names;
}

// Key phrases named in the code: literals handed to a key-taking function, and
// the constants (kName = "...") so handed.
QMap<QString, QString> keysInCode()
{
    const QList<SourceFile> files = sources();
    const QSet<QString> functions = keyTakingFunctions(files);
    // Plain and qualified calls (StepCard::addTitle), not member calls.
    static const QRegularExpression call(QStringLiteral("(?<![\\w.>])(?<![^:]:)(?:new\\s+)?(\\w+)\\s*\\("));
    static const QRegularExpression constantName(QStringLiteral("^\\s*(k[A-Z]\\w*)\\s*$"));
    QMap<QString, QString> keys; // key -> where it is looked up
    for (const SourceFile& file : files) {
        for (const auto& match : call.globalMatch(file.text)) {
            if (!functions.contains(match.captured(1)))
                continue;
            const QString arguments = argumentsAt(file.text, match.capturedEnd() - 1);
            // Declarations and definitions name the parameter, not a phrase.
            if (arguments.contains(QStringLiteral("const QString&")))
                continue;
            // localizedString reads its one argument whole (ternaries included).
            const QString first =
                match.captured(1) == QStringLiteral("localizedString") ? arguments : firstArgument(arguments);
            QStringList found = literalsIn(first);
            if (const auto constant = constantName.match(first); constant.hasMatch()) {
                const QRegularExpression definition(QRegularExpression::escape(constant.captured(1)) +
                                                    QStringLiteral("\\s*=\\s*(?:QStringLiteral\\()?\"([^\"]*)\""));
                if (const auto defined = definition.match(file.text); defined.hasMatch())
                    found.append(defined.captured(1));
            }
            for (const QString& key : found)
                if (!key.isEmpty())
                    keys.insert(key, file.path);
        }
    }
    return keys;
}

QVariant bundleList(const QString& name)
{
    return PlistReader::readFile(QDir(kBundleDir).filePath(name)).value_or(QVariant());
}

} // namespace

class TestLocalizationKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(LocalizationParam::shared().loadLocalizationFromFile(
            QDir(kBundleDir).filePath(QStringLiteral("EnglishLocalization.plist"))));
    }

    void theScanFindsTheCode()
    {
        // A guard on the scan itself: these are looked up in three different ways.
        const auto keys = keysInCode();
        QVERIFY2(keys.size() > 60, qPrintable(QString::number(keys.size())));
        for (const char* known : {"Send OTP", "Select", "Victim Details", "Resend OTP"})
            QVERIFY2(keys.contains(QLatin1String(known)), known);
    }

    void everyKeyIsInTheTable_data()
    {
        QTest::addColumn<QString>("key");
        const auto code = keysInCode();
        for (auto it = code.cbegin(); it != code.cend(); ++it)
            QTest::addRow("%s: %s", qPrintable(it.value()), qPrintable(it.key())) << it.key();

        // Keys made at run time from enums and numbers.
        for (const char* title : EnumTexts<GrievanceRelatedTo>::values)
            QTest::addRow("related to: %s", title) << QString::fromLatin1(title);
        for (const char* title : EnumTexts<LodgingGrievanceFor>::values)
            QTest::addRow("lodged as: %s", title) << QString::fromLatin1(title);
        for (const char* title : EnumTexts<webViewType>::values)
            QTest::addRow("web page: %s", title) << QString::fromLatin1(title);
        for (const char* title : {"Male", "Female", "Transgender"})
            QTest::addRow("gender: %s", title) << QString::fromLatin1(title);
        for (int step = 1; step <= 7; ++step)
            QTest::addRow("wizard step %d", step) << QString::number(step);

        // The property lists' titles, as the home screen and the side menu show them.
        for (const QVariant& row : bundleList(QStringLiteral("DashboardOpitons.plist")).toList())
            QTest::addRow("dashboard: %s", qPrintable(row.toMap().value("title").toString()))
                << row.toMap().value("title").toString();
        for (const QVariant& row : bundleList(QStringLiteral("SideMenuData.plist")).toList()) {
            const QVariantMap option = row.toMap();
            QTest::addRow("side menu: %s", qPrintable(option.value("title").toString()))
                << option.value("title").toString();
            for (const QVariant& more : option.value("moreOptions").toList())
                QTest::addRow("side menu: %s", qPrintable(more.toString())) << more.toString();
        }
    }

    void everyKeyIsInTheTable()
    {
        QFETCH(QString, key);
        QVERIFY2(!localizedString(key).trimmed().isEmpty(), qPrintable(QStringLiteral("no text for \"%1\"").arg(key)));
    }
};

QTEST_GUILESS_MAIN(TestLocalizationKeys)
#include "tst_localizationkeys.moc"
