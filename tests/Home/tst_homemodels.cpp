/*
 * Checks the home screen's data rules without widgets or a running service: how replies and
 * property lists become models, which replies count as success, what the banner request carries
 * and where a link may lead. Most tests build a QVariantMap by hand, pass it to a constructor or
 * static function and compare the fields that come out. The user and the login flag are stored
 * outside the test object, so init() clears them before each row.
 */
#include "Base/AppConfig.h"
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/Localization.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Home/Core/DasboardResponseModel.h"
#include "Home/Core/DashboardOptionsModel.h"
#include "Home/Core/DashboardWebserviceModel.h"
#include "Home/Core/SideMenuOptionsModel.h"
#include "Home/Core/WebLinkPolicy.h"
#include "Network/EncryptionModel.h"
#include "Network/ServiceCall.h"

#include <QtTest>

namespace {
// Serves both as the key given to makeBannerListParameters() and as the one that decrypts its
// result.
const QString key = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

QVariantMap banner(const QString& id)
{
    return {{"id", id},
            {"image", "http://127.0.0.1/images/banners/" + id + ".png"},
            {"text", "<p>Helpline <b>14566</b></p>"},
            {"date", "15-01-2024"},
            {"url", "http://127.0.0.1/en/cms/" + id}};
}

// Wraps a dashboard value in a reply. An invalid QVariant, as in envelope(true, {}), leaves
// data_dashboard out altogether instead of adding an empty one.
QVariantMap envelope(bool flag, const QVariant& dashboard)
{
    QVariantMap reply{{"_resultflag", flag}, {"message", "Banner list found"}};
    if (dashboard.isValid())
        reply.insert("data_dashboard", dashboard);
    return reply;
}
} // namespace

using Decision = WebLinkPolicy::Decision;
// Lets Decision travel through a QVariant, which the test table and QFETCH need.
Q_DECLARE_METATYPE(Decision)

class TestHomeModels : public QObject {
    Q_OBJECT
private slots:
    // The passphrase override must be in place before bannerParametersFollowTheLogin encrypts a
    // user id and decrypts it again.
    void initTestCase()
    {
        AppConfig::setIvPassphraseOverride(QStringLiteral("abcdefghijklmnopqrstuv"));
        CredentialStore::shared().setServiceName(QStringLiteral("tst_homemodels"));
        CredentialStore::shared().setTimeoutMs(500);
    }
    // A user saved by one row would otherwise still be there for the next and turn a guest into a
    // logged-in user.
    void init()
    {
        BannerPresenter::clearHistory();
        UserModel::removeUserDetail();
        UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), false);
    }

    // The flag and the list are read independently of each other. A missing key or a value of the
    // wrong type gives an empty list rather than an error, at each level of the reply.
    void bannerReplyIsRead_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QStringList>("ids");

        const QVariantList two{banner("1"), banner("2")};
        QTest::newRow("good list") << envelope(true, QVariantMap{{"bannerlist", two}}) << true << QStringList{"1", "2"};
        // A false flag does not keep the list from being read; whether to use it is left to the
        // caller.
        QTest::newRow("flag as text") << envelope(false, QVariantMap{{"bannerlist", two}}) << false
                                      << QStringList{"1", "2"};
        QTest::newRow("no data_dashboard") << envelope(true, {}) << true << QStringList{};
        QTest::newRow("no bannerlist") << envelope(true, QVariantMap{{"other", two}}) << true << QStringList{};
        QTest::newRow("data_dashboard a list") << envelope(true, QVariantList{two}) << true << QStringList{};
        QTest::newRow("bannerlist a text")
            << envelope(true, QVariantMap{{"bannerlist", "none"}}) << true << QStringList{};
        // One wrong item rejects the whole list: the result is empty, not just banner "1".
        QTest::newRow("bannerlist with a text item")
            << envelope(true, QVariantMap{{"bannerlist", QVariantList{banner("1"), "two"}}}) << true << QStringList{};
    }
    void bannerReplyIsRead()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(bool, flag);
        QFETCH(QStringList, ids);
        const DasboardResponseModel model(reply);
        QCOMPARE(model.resultFlag, flag);
        QCOMPARE(model.message, QString("Banner list found"));
        QStringList got;
        for (const DashboardBannerListModel& item : model.bannerData)
            got << item.id;
        // Comparing the ids checks the number of banners and their order as well.
        QCOMPARE(got, ids);
    }

    // Tags are dropped from the title, so "<p>Helpline <b>14566</b></p>" becomes "Helpline 14566".
    // A numeric id is turned into text, 12 into "12", and absent fields become empty strings.
    void bannerFieldsAndTheirDefaults()
    {
        const DashboardBannerListModel full(banner("7"));
        QCOMPARE(full.image_url, QString("http://127.0.0.1/images/banners/7.png"));
        QCOMPARE(full.title, QString("Helpline 14566"));
        QCOMPARE(full.date, QString("15-01-2024"));
        QCOMPARE(full.id, QString("7"));
        QCOMPARE(full.url, QString("http://127.0.0.1/en/cms/7"));

        const DashboardBannerListModel numeric(QVariantMap{{"id", 12}, {"text", "plain"}});
        QCOMPARE(numeric.id, QString("12"));
        QCOMPARE(numeric.title, QString("plain"));
        QCOMPARE(numeric.url, QString());
        QCOMPARE(numeric.image_url, QString());
    }

    // A reply is delivered only with status 200 and a true flag; a missing list does not matter.
    // Otherwise the user is told the reply's message, or its errormsg when the request itself
    // failed.
    void replyHandling_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QString>("banner");

        const QVariantMap good = envelope(true, QVariantMap{{"bannerlist", QVariantList{banner("1")}}});
        QTest::newRow("good") << good << 200 << true << QString();
        QTest::newRow("good without list") << envelope(true, {}) << 200 << true << QString();
        QTest::newRow("flag false") << QVariantMap{{"_resultflag", false}, {"message", "No banners today"}} << 200
                                    << false << QString("No banners today");
        // An absent flag counts as false.
        QTest::newRow("flag missing") << QVariantMap{{"message", "Odd"}} << 200 << false << QString("Odd");
        // Both texts are present here, and errormsg wins over message.
        QTest::newRow("transport failure") << QVariantMap{{"errormsg", "The request timed out"}, {"message", "ignored"}}
                                           << -1001 << false << QString("The request timed out");
        // The body's own message speaks of success, so it must not be shown for a 403; the general
        // text takes its place.
        QTest::newRow("good body, other status")
            << good << 403 << false << localizedString(QStringLiteral("Something strange happened"));
    }
    void replyHandling()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(int, status);
        QFETCH(bool, delivered);
        QFETCH(QString, banner);
        // The owner's reply rule: what it delivers, and what the user is told otherwise.
        const ServiceResult result = ServiceCall::resultOf(reply, status, QString());
        QCOMPARE(result.ok, delivered);
        // For a delivered reply this expects the failure text to be empty.
        QCOMPARE(result.failureText, banner);
    }

    // The user's fields go along only when the login flag is set and the token holds more than
    // white space. A stored token alone is not enough, as the second row shows.
    void bannerParametersFollowTheLogin_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("carriesUser");

        QTest::newRow("guest") << false << QString() << false;
        QTest::newRow("guest with a stored user") << false << QString("tok-123") << false;
        QTest::newRow("logged in, blank token") << true << QString(" \n") << false;
        QTest::newRow("logged in with token") << true << QString("tok-123") << true;
    }
    void bannerParametersFollowTheLogin()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, token);
        QFETCH(bool, carriesUser);
        // The user is saved in each row, guests included, so that the login flag and the token
        // alone decide the result.
        UserModel(QVariantMap{{"id", "42"}, {"first_name", "Asha"}, {"token", token}}).saveUserDetail();
        UserPreferences::setBool(QStringLiteral("isUserLoggedIn"), loggedIn);

        const QVariantMap params = DashboardWebserviceModel().makeBannerListParameters(key);
        QCOMPARE(params.value("language").toString(), QString("default"));
        // Three entries are language, access_token and userid; a guest sends the language alone.
        QCOMPARE(params.size(), carriesUser ? 3 : 1);
        if (carriesUser) {
            QCOMPARE(params.value("access_token").toString(), key);
            QVERIFY(params.value("userid").toString() != QLatin1String("42"));
            // Decrypting gives back the stored id, which shows that the value was encrypted with
            // the key passed in and not merely altered.
            QCOMPARE(EncryptionModel::shared().decrypt(params.value("userid").toString(), key), QString("42"));
        }
    }

    // Rows are read leniently but the list strictly: the number 5 becomes the title "5" and
    // missing keys become empty strings, while a row that is no map rejects everything.
    void optionRowsFromThePropertyList()
    {
        const QVariantList rows{QVariantMap{{"title", "Register Grievance"},
                                            {"thumbnail", "ic_a"},
                                            {"lightgradient", "#FFFFFF"},
                                            {"darkgradient", "#000000"}},
                                QVariantMap{{"title", 5}}};
        const auto tiles = DashboardOptionsModel::listFromPlist(rows);
        QVERIFY(tiles);
        QCOMPARE(tiles->size(), 2);
        QCOMPARE(tiles->at(0).thumbnail, QString("ic_a"));
        QCOMPARE(tiles->at(0).darkgradient, QString("#000000"));
        QCOMPARE(tiles->at(1).title, QString("5"));
        QCOMPARE(tiles->at(1).lightgradient, QString());

        // No list at all, or one with a bad row, gives no value. An empty list is a valid value
        // with nothing in it, so callers have to tell the two apart.
        QVERIFY(!DashboardOptionsModel::listFromPlist(QVariantMap{}));
        QVERIFY(!DashboardOptionsModel::listFromPlist(QVariantList{rows.first(), "text"}));
        QVERIFY(DashboardOptionsModel::listFromPlist(QVariantList{})->isEmpty());
    }

    // Sub-options are taken only from a list made of texts throughout. With "A" and 2 the result
    // is empty, not just "A", and a single text is not treated as a list of one.
    void sideMenuOptionsReadSubOptionsOnlyAsTexts()
    {
        const SideMenuOptionsModel plain(QVariantMap{{"title", "Home"}, {"image", "ic_home"}, {"id", "home"}});
        QCOMPARE(plain.menuImgView, QString("ic_home"));
        QCOMPARE(plain.id, QString("home"));
        QVERIFY(plain.moreOptions.isEmpty());

        const SideMenuOptionsModel nested(QVariantMap{{"moreOptions", QVariantList{"A", "B"}}});
        QCOMPARE(nested.moreOptions, QStringList({"A", "B"}));
        QVERIFY(SideMenuOptionsModel(QVariantMap{{"moreOptions", QVariantList{"A", 2}}}).moreOptions.isEmpty());
        QVERIFY(SideMenuOptionsModel(QVariantMap{{"moreOptions", "A"}}).moreOptions.isEmpty());
        QVERIFY(!SideMenuOptionsModel::listFromPlist(QVariant("x")));
    }

    // The userAction column tells a tapped link from a load that the page starts itself. Web
    // addresses load either way but need a host, phone and mail links leave the app only after a
    // tap, and about:blank is accepted only without one. Anything else is refused.
    void webLinkDecisions_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("userAction");
        QTest::addColumn<Decision>("decision");

        QTest::newRow("http link") << "http://127.0.0.1:8080/en/cms/about-us" << true << Decision::load;
        QTest::newRow("https link") << "https://example.gov.in/page" << true << Decision::load;
        // The scheme is matched regardless of its case.
        QTest::newRow("HTTPS in capitals") << "HTTPS://example.gov.in/" << true << Decision::load;
        // Three slashes leave the host empty, which makes the rest a bare path.
        QTest::newRow("http without host") << "http:///etc/passwd" << true << Decision::refuse;
        QTest::newRow("page load") << "http://example.gov.in/" << false << Decision::load;
        QTest::newRow("tel tapped") << "tel:1800114566" << true << Decision::openInSystem;
        QTest::newRow("mailto tapped") << "mailto:cell@example.gov.in" << true << Decision::openInSystem;
        QTest::newRow("tel by the page itself") << "tel:1800114566" << false << Decision::refuse;
        QTest::newRow("file") << "file:///etc/passwd" << true << Decision::refuse;
        QTest::newRow("javascript") << "javascript:alert(1)" << true << Decision::refuse;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false << Decision::refuse;
        QTest::newRow("custom scheme") << "grievance://open" << true << Decision::refuse;
        QTest::newRow("blank frame") << "about:blank" << false << Decision::load;
        QTest::newRow("blank as a link") << "about:blank" << true << Decision::refuse;
        QTest::newRow("other about page") << "about:config" << false << Decision::refuse;
        QTest::newRow("blank text") << "   " << true << Decision::refuse;
        // A relative address is not completed with any base.
        QTest::newRow("no scheme") << "en/cms/helpline" << true << Decision::refuse;
    }
    void webLinkDecisions()
    {
        QFETCH(QString, address);
        QFETCH(bool, userAction);
        QFETCH(Decision, decision);
        QCOMPARE(WebLinkPolicy::decideAddress(address, userAction), decision);
    }
};

// Runs with a QCoreApplication only, so no test here may create a widget.
QTEST_GUILESS_MAIN(TestHomeModels)
#include "tst_homemodels.moc"
