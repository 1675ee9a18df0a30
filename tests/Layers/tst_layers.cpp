// Reads the source tree: every include goes to its own layer or below, features do not lean
// on each other both ways, and no two paths differ only by case.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// Bottom first. Equal layers may include each other, except that features keep to one direction.
enum class Layer { base = 1, network, featureCore, platform, ui, featureScreen, app };

// placeOf fills feature for every layer, with "main.cpp" for the file directly under src/, but it
// is only compared between two places in the same feature layer.
struct Place {
    Layer layer;
    QString feature; // the top folder, for the two feature layers
};

// Where a path relative to src/ sits; nullopt for anything outside the app's folders.
std::optional<Place> placeOf(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    const QString top = parts.first();
    // A path without a slash is a file directly in src/. Only main.cpp has a place there; any
    // other bare name stays unplaced, so refusal lets it through.
    if (parts.size() == 1)
        return top == QLatin1String("main.cpp") ? std::optional<Place>(Place{Layer::app, top}) : std::nullopt;
    // These folders are matched before the lookup on disk, because any other folder found under
    // src/ counts as a feature.
    static const QHash<QString, Layer> fixed = {{QStringLiteral("Base"), Layer::base},
                                                {QStringLiteral("Network"), Layer::network},
                                                {QStringLiteral("Platform"), Layer::platform},
                                                {QStringLiteral("UI"), Layer::ui},
                                                {QStringLiteral("App"), Layer::app}};
    if (const auto found = fixed.constFind(top); found != fixed.cend())
        return Place{*found, top};
    // A library's header ("openssl/evp.h") names no folder of the app.
    static const QDir src(QStringLiteral(GRIEVANCE_SOURCE_DIR "/src"));
    // Only the top folder has to exist, not the file. The made-up "Track/B.h" of the test rows is
    // therefore placed as long as src/Track is there.
    if (!src.exists(top))
        return std::nullopt;
    // More than two parts are needed so that Core is a folder and not a file name.
    // "Login/Core/A.cpp" is featureCore, while "Login/A.cpp" and "RegisterGrievance/Steps/A.cpp"
    // are featureScreen.
    if (parts.size() > 2 && parts.at(1) == QLatin1String("Core"))
        return Place{Layer::featureCore, top};
    return Place{Layer::featureScreen, top};
}

bool isHeader(const QString& path)
{
    return path.endsWith(QLatin1String(".h"));
}

// Why `from` may not include `included` (both relative to src/), or an empty string.
QString refusal(const QString& from, const QString& included)
{
    const auto source = placeOf(from);
    const auto target = placeOf(included);
    // With either end unplaced there is nothing to compare, so library headers are allowed.
    if (!source || !target)
        return {};
    // Relies on the order of the enum values. Login/Core/A.cpp (3) may not include
    // Platform/ViewController.h (4), but UI/Global.cpp (5) may. Inserting a layer in the wrong
    // position changes every verdict here.
    if (target->layer > source->layer)
        return QStringLiteral("includes from a layer above its own");
    // Both ends are on the same layer here, so the check above let them pass. Only headers are
    // held to this rule; a .cpp may name another feature's screen, and featureScreensLeanOneWay
    // then checks the direction.
    if (target->layer == Layer::featureScreen && source->layer == Layer::featureScreen &&
        target->feature != source->feature && isHeader(from))
        return QStringLiteral("a screen header names another feature's screen (include it in the .cpp, or open "
                              "it through the storyboard catalogue)");
    return {};
}

struct Include {
    QString from;
    QString included;
    int line;
};

QString sourceRoot()
{
    return QStringLiteral(GRIEVANCE_SOURCE_DIR);
}

QList<Include> includesUnderSrc()
{
    // Anchored at the line start, so a directive behind // does not match. Quotes and angle
    // brackets are both accepted, and the capture is the path between them.
    static const QRegularExpression directive(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"));
    const QDir src(sourceRoot() + QStringLiteral("/src"));
    QList<Include> found;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // placeOf reads the first folder as the layer or feature, so the path has to be relative
        // to src/.
        const QString from = src.relativeFilePath(file);
        int line = 0;
        while (!in.atEnd()) {
            ++line;
            const auto match = directive.match(QString::fromUtf8(in.readLine()));
            // Includes without a slash, such as <QString> or a neighbour in the same folder, name
            // no layer and are dropped.
            if (match.hasMatch() && match.captured(1).contains(QLatin1Char('/')))
                found.append({from, match.captured(1), line});
        }
    }
    return found;
}

using Edges = QHash<QString, QSet<QString>>;

// The features one layer's files include from another feature in the same layer.
Edges featureEdges(const QList<Include>& includes, Layer layer)
{
    Edges edges;
    for (const Include& include : includes) {
        const auto source = placeOf(include.from);
        const auto target = placeOf(include.included);
        // Home/A.cpp including Track/B.h adds Track to the set of Home when layer is
        // featureScreen, and nothing when it is featureCore. The set keeps repeated includes down
        // to one edge.
        if (source && target && source->layer == layer && target->layer == layer && source->feature != target->feature)
            edges[source->feature].insert(target->feature);
    }
    return edges;
}

// One cycle as "A -> B -> A", or empty when the graph has none.
QString findCycle(const Edges& edges)
{
    // A node not in the hash reads as 0, which means not visited yet.
    QHash<QString, int> state; // 1 on the path, 2 done
    QStringList path;
    // Depth-first search. It is a std::function so that the lambda can call itself by name.
    std::function<QString(const QString&)> visit = [&](const QString& node) -> QString {
        state[node] = 1;
        path.append(node);
        // A feature that is only ever included has no key of its own; value() then gives an empty
        // set and the node is finished at once.
        const QSet<QString> next = edges.value(node);
        for (const QString& to : next) {
            // Reaching a node still on the path closes a cycle. The part before it is cut off:
            // with the path A, B, C and an edge from C to B, the result is "B -> C -> B".
            if (state.value(to) == 1)
                return (path.mid(path.indexOf(to)) << to).join(QStringLiteral(" -> "));
            // A node in state 2 was searched without finding a cycle, so it is not entered again.
            if (state.value(to) == 0) {
                if (QString cycle = visit(to); !cycle.isEmpty())
                    return cycle;
            }
        }
        path.removeLast();
        state[node] = 2;
        return {};
    };
    // The graph may fall into separate parts, so the search starts from every key not yet reached.
    for (auto it = edges.cbegin(); it != edges.cend(); ++it) {
        if (state.value(it.key()) == 0) {
            if (QString cycle = visit(it.key()); !cycle.isEmpty())
                return cycle;
        }
    }
    return {};
}

// Tracked paths; a tree without git is walked instead, leaving out hidden and build folders.
QStringList repositoryPaths()
{
    QProcess git;
    git.setWorkingDirectory(sourceRoot());
    // With -z the paths end in a NUL byte and are not quoted or escaped, so unusual names arrive
    // unchanged. The list ends in a NUL too, which leaves an empty last entry after the split.
    git.start(QStringLiteral("git"), {QStringLiteral("ls-files"), QStringLiteral("-z")});
    // False when git cannot be started, takes longer than 30 seconds or exits with an error, as it
    // does outside a repository; the folder walk below takes over.
    if (git.waitForFinished(30000) && git.exitStatus() == QProcess::NormalExit && git.exitCode() == 0) {
        QStringList paths;
        const QList<QByteArray> entries = git.readAllStandardOutput().split('\0');
        for (const QByteArray& entry : entries) {
            if (!entry.isEmpty())
                paths.append(QString::fromUtf8(entry));
        }
        return paths;
    }
    QStringList paths;
    const QDir root(sourceRoot());
    std::function<void(const QString&)> walk = [&](const QString& folder) {
        const QDir dir(folder);
        // CMake writes this file at the top of a build folder, so the folder is left out with
        // everything below it.
        if (dir.exists(QStringLiteral("CMakeCache.txt")))
            return;
        // Hidden entries are left out because QDir::Hidden is not among the filters.
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir())
                walk(entry.filePath());
            else
                paths.append(root.relativeFilePath(entry.filePath()));
        }
    };
    walk(root.path());
    return paths;
}

} // namespace

// Qt Test runs the private slots in the order declared. The first two tests try refusal and
// findCycle on small examples, so a failure there points at the rules themselves; the later ones
// apply them, and the path comparison, to the real tree.
class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void refusesIncludesAbove_data();
    void refusesIncludesAbove();
    void findsCycles();
    void includesGoDownward();
    void featureCoresLeanOneWay();
    void featureScreensLeanOneWay();
    void noPathsDifferOnlyByCase();
};

void TestLayers::refusesIncludesAbove_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("included");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("base from base") << "Base/Log.cpp"
                                    << "Base/Log.h" << true;
    QTest::newRow("network from base") << "Network/Json.cpp"
                                       << "Base/Log.h" << true;
    QTest::newRow("base from network") << "Base/Log.cpp"
                                       << "Network/Json.h" << false;
    QTest::newRow("network from a core") << "Network/WShandler.h"
                                         << "RegisterGrievance/Core/DocumentModel.h" << false;
    QTest::newRow("core from network") << "Login/Core/LoginChecks.cpp"
                                       << "Network/WShandler.h" << true;
    // Passes because refusal judges one include at a time; two cores including each other are only
    // caught by featureCoresLeanOneWay.
    QTest::newRow("another core") << "Track/Core/A.cpp"
                                  << "Login/Core/B.h" << true;
    QTest::newRow("core from platform") << "Login/Core/A.cpp"
                                        << "Platform/ViewController.h" << false;
    QTest::newRow("platform from ui") << "Platform/ImageView.cpp"
                                      << "UI/ImageAssets.h" << false;
    QTest::newRow("ui from platform") << "UI/Global.cpp"
                                      << "Platform/ViewController.h" << true;
    QTest::newRow("ui from a screen") << "UI/HeaderViewController.cpp"
                                      << "Notification/NotificationViewController.h" << false;
    QTest::newRow("ui from start-up") << "UI/Global.cpp"
                                      << "App/Window.h" << false;
    QTest::newRow("steps from own feature") << "RegisterGrievance/Steps/A.cpp"
                                            << "RegisterGrievance/StepCard.h" << true;
    // This row and the next differ only in .cpp against .h, which is what decides the verdict.
    QTest::newRow("screen from another's screen") << "Home/A.cpp"
                                                  << "Track/B.h" << true;
    QTest::newRow("screen header from another's screen") << "Home/A.h"
                                                         << "Track/B.h" << false;
    QTest::newRow("screen from start-up") << "Home/A.cpp"
                                          << "App/AppDelegate.h" << false;
    QTest::newRow("start-up from a screen") << "App/LaunchSequence.cpp"
                                            << "Login/LoginViewController.h" << true;
    QTest::newRow("main") << "main.cpp"
                          << "App/AppDelegate.h" << true;
    QTest::newRow("a library header") << "UI/A.cpp"
                                      << "nlohmann/json.hpp" << true;
}

void TestLayers::refusesIncludesAbove()
{
    QFETCH(QString, from);
    QFETCH(QString, included);
    QFETCH(bool, allowed);
    QCOMPARE(refusal(from, included).isEmpty(), allowed);
}

void TestLayers::findsCycles()
{
    QVERIFY(findCycle({{"A", {"B"}}, {"B", {"C"}}}).isEmpty());
    // The hash order decides whether the result starts at A or at B, so the arrows are counted: "A
    // -> B -> A" and "B -> A -> B" both have two.
    QCOMPARE(findCycle({{"A", {"B"}}, {"B", {"A"}}}).count(QStringLiteral("->")), 2);
    QVERIFY(!findCycle({{"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}}).isEmpty());
}

void TestLayers::includesGoDownward()
{
    const QList<Include> includes = includesUnderSrc();
    // Without this bound a wrong source path would give an empty list and the test would pass
    // without checking anything.
    QVERIFY2(includes.size() > 100, "the source tree was not found");
    QStringList wrong;
    for (const Include& include : includes) {
        // Violations are collected so that one run reports them all, each with its file and line.
        if (const QString why = refusal(include.from, include.included); !why.isEmpty())
            wrong.append(
                QStringLiteral("src/%1:%2: %3: %4").arg(include.from).arg(include.line).arg(why, include.included));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestLayers::featureCoresLeanOneWay()
{
    const QString cycle = findCycle(featureEdges(includesUnderSrc(), Layer::featureCore));
    QVERIFY2(cycle.isEmpty(), qPrintable(QStringLiteral("feature cores include each other: ") + cycle));
}

void TestLayers::featureScreensLeanOneWay()
{
    const QString cycle = findCycle(featureEdges(includesUnderSrc(), Layer::featureScreen));
    QVERIFY2(cycle.isEmpty(), qPrintable(QStringLiteral("feature screens include each other: ") + cycle));
}

void TestLayers::noPathsDifferOnlyByCase()
{
    const QStringList paths = repositoryPaths();
    QVERIFY2(!paths.isEmpty(), "no files found");
    // Folders clash as well as files, so every prefix of every path is compared.
    QHash<QString, QString> seen;
    QStringList clashes;
    for (const QString& path : paths) {
        qsizetype end = 0;
        // Steps from slash to slash: "src/UI/A.cpp" gives end 3, 6 and 12, so "src", "src/UI" and
        // the full path are compared. The loop stops once end reaches the length.
        while (end != path.size()) {
            end = path.indexOf(QLatin1Char('/'), end + 1);
            if (end < 0)
                end = path.size();
            const QString prefix = path.left(end);
            const QString folded = prefix.toCaseFolded();
            const auto known = seen.constFind(folded);
            // The first spelling seen is kept. Meeting it again is normal, as files share folders;
            // "src/Ui" after "src/UI" folds to the same key with another spelling and is a clash.
            if (known == seen.cend())
                seen.insert(folded, prefix);
            else if (*known != prefix)
                clashes.append(*known + QStringLiteral(" and ") + prefix);
        }
    }
    // Every file below a clashing folder reports the same pair again.
    clashes.removeDuplicates();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

// No widget is created, so the test runs without a display.
QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
