/*
 * Drives the web view screen and the contact card against a local service, checking titles,
 * addresses, navigation decisions and what is handed to the system. Tests that follow links take
 * their screen from openFromTile, which builds a shell, selects a dashboard tile and starts watch.
 * From then on load results collect in m_finished, and addresses given to UrlOpener collect in
 * m_opened. Page content is read by script through evaluate, while taps are real mouse events.
 * Both answer through the event loop, so the tests wait for a state before they compare it, and
 * init empties m_opened before the next test row.
 */
#include "Base/AppConfig.h"
#include "Base/BannerPresenter.h"
#include "Home/ContactUsViewController.h"
#include "Home/WebEngineStartup.h"
#include "Home/WebViewPage.h"
#include "Home/WebViewViewController.h"
#include "HomeShell.h"
#include "Platform/CollectionView.h"
#include "Platform/WebPageEngineLoader.h"
#include "Screenshot.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/HeaderView.h"
#include "UI/LocalizedLabel.h"
#include "UI/UrlOpener.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

#include <unistd.h>

using ScreenTest::child;

using NavigationType = WebPageEngine::NavigationType;
// Lets the enum travel in a QVariant, which addColumn and QFETCH need for the navigation table.
Q_DECLARE_METATYPE(NavigationType)

namespace {
// Upper bound in milliseconds for a single wait. The waits end as soon as their condition holds,
// so a large value costs time only when a test fails.
constexpr int kPageTimeout = 30000;

// Turns the asynchronous script call into a plain return value. The callback fills result and sets
// done, and a script that gives no answer in time yields the text "<no answer>", which fails the
// caller's comparison with a readable value.
QVariant evaluate(WebPageEngine* page, const QString& script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    // qWaitFor keeps the event loop running. A blocking wait here would keep the answer from being
    // delivered.
    if (!QTest::qWaitFor([&] { return done; }, kPageTimeout))
        return QStringLiteral("<no answer>");
    return result;
}

QString pageTitle(WebPageEngine* page)
{
    return evaluate(page, "document.getElementById('page-title').textContent").toString();
}

// A real click on a link of the page, as a user's tap (a script's click() is no user action).
void clickLink(WebViewViewController* web, const QString& selector)
{
    // The selector lands inside a single-quoted script string, so it must not contain a bare
    // single quote. Callers escape double quotes for both languages: \\\" in C++ reaches the
    // script as \" and the selector as a plain quote.
    const QVariantList centre =
        evaluate(web->webView(),
                 QStringLiteral("(function() { var r = document.querySelector('%1').getBoundingClientRect();"
                                " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                     .arg(selector))
            .toList();
    // A selector that matches nothing gives no pair of numbers, so the test fails here and no
    // click goes to a wrong place. QVERIFY leaves only this helper; the calling test runs on with
    // the failure recorded.
    QVERIFY(centre.size() == 2);
    // getBoundingClientRect measures from the top left of the visible page, so the centre serves
    // directly as a position in the input widget. The link has to be in view, not scrolled away.
    QTest::mouseClick(web->webView()->inputWidget(), Qt::LeftButton, {},
                      QPoint(centre.at(0).toInt(), centre.at(1).toInt()));
}

void clickOnLabel(QWidget* label)
{
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}
} // namespace

class TestWebView : public QObject {
    Q_OBJECT
private slots:
    // The texts are loaded once because the tests compare visible titles. The service also lives
    // for the whole run and is only reset between tests.
    void initTestCase()
    {
        LocalizationParam::shared().loadLocalization();
        m_service = std::make_unique<DevServiceFixture>();
    }
    // Qt runs this before each data row as well, so a row starts with no recorded addresses and no
    // leftover requests.
    void init()
    {
        m_service->reset();
        m_opened.clear();
        // Records the address and reports success, so no dialler or mail program starts during a
        // test. Full encoding makes the text comparable: a space in a number is recorded as %20.
        UrlOpener::setHandler([this](const QUrl& url) {
            m_opened << url.toString(QUrl::FullyEncoded);
            return true;
        });
        HomeShell::beGuest();
    }
    void cleanup()
    {
        m_shell.reset();
        // The handler captures this test object, so it is taken out again after the shell that
        // could call it is gone.
        UrlOpener::setHandler({});
    }

    // A type of -1 leaves the screen's own default in place. An empty page column means that
    // pageAddress must return urlStr unchanged; otherwise the expected address is the service root
    // followed by that column.
    void titleAndAddressRules_data()
    {
        QTest::addColumn<QString>("urlStr");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");

        const QString site = AppConfig::serviceRootURL();
        QTest::newRow("nothing set") << ""
                                     << "" << -1 << "About Us"
                                     << "en/cms/about-us?mview_type=yes";
        QTest::newRow("contact us") << ""
                                    << "" << int(webViewType::contactUs) << "Contact Us"
                                    << "en/cms/contact-us?mview_type=yes";
        // An address of nothing but white space counts as no address: the type then decides both
        // title and page, and the page name is not used.
        QTest::newRow("blanks only") << " \n "
                                     << "Ignored" << int(webViewType::contactUs) << "Contact Us"
                                     << "en/cms/contact-us?mview_type=yes";
        // With a real address the title is the given name even when that is empty; it does not
        // fall back to "About Us".
        QTest::newRow("banner without a name") << "http://example.gov.in/a"
                                               << "" << -1 << ""
                                               << "";
        QTest::newRow("named page") << "http://example.gov.in/a"
                                    << "Helpline" << -1 << "Helpline"
                                    << "";
    }
    void titleAndAddressRules()
    {
        QFETCH(QString, urlStr);
        QFETCH(QString, pageName);
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, page);
        auto* screen = instantiateFromStoryboard<WebViewViewController>(AppStoryboard::webView);
        screen->urlStr = urlStr;
        screen->pageName = pageName;
        if (type >= 0)
            screen->typeOfWebView = webViewType(type);
        // Nothing of the web engine exists before the screen's view loads.
        QVERIFY(!screen->webView());
        // Called directly, since the view is not loaded in this test and the title has to be right
        // without it.
        screen->setHeaderTitle();
        QCOMPARE(screen->viewHeader->lblHeaderTitle->text(), title);
        QCOMPARE(screen->pageAddress(), page.isEmpty() ? urlStr : m_service->rootUrl() + page);
        // The screen was never pushed on a navigation controller, so the test deletes it itself.
        delete screen;
    }

    // Splitting at blanks counts whole flags, so a flag added twice would show as 2. Chromium does
    // not start as root with its sandbox on, which is why the expected count of --no-sandbox
    // depends on the effective user.
    void sandboxIsOffOnlyForRoot()
    {
        WebEngineStartup::prepare(); // again: nothing is added twice
        const QList<QByteArray> flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ');
        QCOMPARE(flags.count("--no-sandbox"), geteuid() == 0 ? 1 : 0);
        QCOMPARE(flags.count("--disable-gpu"), 1);
    }

    // accepted says whether the page itself may go to the address; toSystem is the address that
    // must reach the UrlOpener handler, or empty when none may.
    void navigationDecisions_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<NavigationType>("type");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toSystem");
        using P = NavigationType;
        QTest::newRow("http link") << "http://127.0.0.1/en/cms/about-us" << P::linkClicked << true << "";
        QTest::newRow("https link") << "https://example.gov.in/" << P::linkClicked << true << "";
        QTest::newRow("typed page") << "http://127.0.0.1/" << P::typed << true << "";
        QTest::newRow("form") << "https://example.gov.in/form" << P::formSubmitted << true << "";
        QTest::newRow("back") << "http://127.0.0.1/" << P::backForward << true << "";
        QTest::newRow("reload") << "http://127.0.0.1/" << P::reload << true << "";
        QTest::newRow("redirect") << "https://example.gov.in/next" << P::redirect << true << "";
        // Phone and mail links are refused as navigation but passed on to the system, so the page
        // stays where it is.
        QTest::newRow("tel link") << "tel:14566" << P::linkClicked << false << "tel:14566";
        QTest::newRow("mailto link") << "mailto:cell@example.gov.in" << P::linkClicked << false
                                     << "mailto:cell@example.gov.in";
        // The same number without a click is dropped altogether: being handed to the system
        // depends on the navigation type as well as the scheme.
        QTest::newRow("tel by script") << "tel:14566" << P::other << false << "";
        // The remaining schemes are refused and not handed over either, even when the user clicked
        // the link.
        QTest::newRow("file link") << "file:///etc/passwd" << P::linkClicked << false << "";
        QTest::newRow("file redirect") << "file:///etc/passwd" << P::redirect << false << "";
        QTest::newRow("javascript link") << "javascript:alert(1)" << P::linkClicked << false << "";
        QTest::newRow("data page") << "data:text/html,hi" << P::other << false << "";
        QTest::newRow("custom scheme") << "intent://scan" << P::linkClicked << false << "";
        QTest::newRow("blank frame") << "about:blank" << P::other << true << "";
    }
    void navigationDecisions()
    {
        QFETCH(QString, url);
        QFETCH(NavigationType, type);
        QFETCH(bool, accepted);
        QFETCH(QString, toSystem);
        WebViewPage page;
        QCOMPARE(page.decideNavigation(QUrl(url), type, true), accepted);
        // Comparing the whole list also proves that accepted and dropped addresses never reach the
        // handler.
        QCOMPARE(m_opened, toSystem.isEmpty() ? QStringList() : QStringList{toSystem});
    }

    void aboutUsFromTheLocalServiceIsRendered_data()
    {
        QTest::addColumn<int>("profile");
        QTest::newRow("phone") << int(DeviceProfile::phone);
        QTest::newRow("tablet") << int(DeviceProfile::tablet);
    }
    void aboutUsFromTheLocalServiceIsRendered()
    {
        QFETCH(int, profile);
        WebViewViewController* web = openFromTile(2, DeviceProfile(profile));
        QCOMPARE(web->viewHeader->lblHeaderTitle->text(), QString("About Us"));
        QTRY_VERIFY_WITH_TIMEOUT(m_finished.count() > 0, kPageTimeout);
        QCOMPARE(m_finished.last(), true);
        QVERIFY(!web->isLoading());
        QVERIFY(!CustomActivityIndicator::shared().isUserInteractionBlocked(child<QWidget>(web, "viewForWeb")));
        QCOMPARE(evaluate(web->webView(), "document.getElementById('page-title').textContent").toString(),
                 QString("About Us"));
        const auto request = m_service->lastRequest("en/cms/about-us");
        QVERIFY(request);
        // Shows that the address built by the screen, with its query, is what really went to the
        // service.
        QCOMPARE(request->query.at("mview_type"), std::string("yes"));
        // The page fills the screen under the header.
        QCOMPARE(web->webView()->widget()->size(), child<QWidget>(web, "viewForWeb")->size());
        // Equal sizes alone would also hold for two collapsed widgets, so a minimum height is
        // checked too.
        QVERIFY(web->webView()->widget()->height() > 500);
        QVERIFY(WebPageEngineLoader::isLoaded());

        QTest::qWait(300); // the first frame of the page reaches the widget
        Screenshot::save(m_shell->window(),
                         QStringLiteral("about-us-%1").arg(profile == int(DeviceProfile::tablet) ? "tablet" : "phone"));
    }

    // m_opened grows through the whole test: the phone link makes one entry, the mail link a
    // second, and the link within the site must leave it at two.
    void linksInThePage()
    {
        WebViewViewController* web = openFromTile(3);
        QTRY_VERIFY_WITH_TIMEOUT(m_finished.count() > 0, kPageTimeout);
        QCOMPARE(pageTitle(web->webView()), QString("Contact Us"));

        // Phone and mail links go to the system and the page stays.
        clickLink(web, "a[href^=\\\"tel:\\\"]");
        QTRY_COMPARE_WITH_TIMEOUT(m_opened, QStringList{"tel:14566"}, kPageTimeout);
        clickLink(web, "a[href^=\\\"mailto:\\\"]");
        QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 2, kPageTimeout);
        QCOMPARE(m_opened.last(), QString("mailto:grievance.cell@example.gov.in"));
        QCOMPARE(pageTitle(web->webView()), QString("Contact Us"));

        // A link to another page of the site opens in the web view.
        const int before = int(m_finished.count());
        // The load count is taken before the click. The wait is for a further load, as the first
        // page has already left an entry in m_finished.
        clickLink(web, "a[href^=\\\"about-us\\\"]");
        QTRY_VERIFY_WITH_TIMEOUT(m_finished.count() > before, kPageTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(pageTitle(web->webView()), QString("About Us"), kPageTimeout);
        QCOMPARE(m_opened.size(), 2);
        QVERIFY(!web->isLoading());
    }

    // Links that ask for a window of their own follow the same rules as any tapped link.
    void linksThatAskForANewWindow()
    {
        WebViewViewController* web = openFromTile(3);
        QTRY_VERIFY_WITH_TIMEOUT(m_finished.count() > 0, kPageTimeout);
        // Adds two links with target _blank. They are fixed at tops 10 and 60 with a height of 30,
        // so they do not overlap, and the high z-index keeps page content from covering the click
        // point.
        evaluate(web->webView(),
                 "(function() { var add = function(id, href) { var a = document.createElement('a');"
                 " a.id = id; a.href = href; a.target = '_blank'; a.textContent = id;"
                 " a.style = 'display:block;position:fixed;left:10px;width:200px;height:30px;top:' +"
                 " (id == 'blank-tel' ? 10 : 60) + 'px;z-index:99;background:#fff';"
                 " document.body.appendChild(a); };"
                 " add('blank-tel', 'tel:14566'); add('blank-page', 'about-us?mview_type=yes'); return true; })()");

        clickLink(web, "#blank-tel");
        QTRY_COMPARE_WITH_TIMEOUT(m_opened, QStringList{"tel:14566"}, kPageTimeout);
        QCOMPARE(pageTitle(web->webView()), QString("Contact Us"));

        const int before = int(m_finished.count());
        clickLink(web, "#blank-page");
        QTRY_VERIFY_WITH_TIMEOUT(m_finished.count() > before, kPageTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(pageTitle(web->webView()), QString("About Us"), kPageTimeout);
        // Still one entry, from the phone link: the page link was loaded in the web view and not
        // passed to the system.
        QCOMPARE(m_opened.size(), 1);
    }

    void thePageCannotCallOnItsOwn()
    {
        WebViewViewController* web = openFromTile(3);
        QTRY_VERIFY_WITH_TIMEOUT(m_finished.count() > 0, kPageTimeout);
        // Without the user's tap, neither a phone link nor a file is opened.
        evaluate(web->webView(), "document.querySelector('a[href^=\\\"tel:\\\"]').click(); true");
        evaluate(web->webView(), "window.location.href = 'file:///etc/passwd'; true");
        // Reading the title is one more round trip through the page after both scripts, and it
        // shows that the document was not replaced.
        QCOMPARE(pageTitle(web->webView()), QString("Contact Us"));
        // Delivers events still pending, so that a late hand-over would be seen by the next check.
        QCoreApplication::processEvents();
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(web->webView()->url().scheme(), QString("http"));
    }

    void aPageThatIsNotThereEndsTheIndicator()
    {
        m_shell.reset(); // its environment is put back before the next one is set
        m_shell = std::make_unique<HomeShell>();
        auto* web = WebViewViewController::make(m_service->rootUrl() + "en/cms/no-such-page");
        // Watching starts before the push, so the end of the load cannot be missed and no catch-up
        // as in openFromTile is needed.
        watch(web);
        m_shell->navigation->push(web, false);
        // Only the arrival of a result matters here, not whether it is true or false; the
        // indicator must end in both cases.
        QTRY_VERIFY_WITH_TIMEOUT(m_finished.count() > 0, kPageTimeout);
        QVERIFY(!web->isLoading());
        QVERIFY(!CustomActivityIndicator::shared().isUserInteractionBlocked(child<QWidget>(web, "viewForWeb")));
    }

    void contactCard()
    {
        m_shell.reset(); // its environment is put back before the next one is set
        m_shell = std::make_unique<HomeShell>();
        auto* card = instantiateFromStoryboard<ContactUsViewController>(AppStoryboard::contactUs);
        m_shell->navigation->push(card, false);
        QCOMPARE(card->viewHeader->lblHeaderTitle->text(), QString("Contact Us"));
        QCOMPARE(child<LocalizedLabel>(card, "lblContactMinistry")->text(),
                 QString("Ministry of Social Justice and Empowerment"));
        QCOMPARE(child<LocalizedLabel>(card, "lblOfficerName")->text(), QString("GRIEVANCE REDRESSAL OFFICER"));
        QCOMPARE(child<LocalizedLabel>(card, "lblPhoneNo")->text(), QString("1800 11 4566"));

        // The visible number "1800 11 4566" becomes a tel: address with its blanks encoded. The
        // card reacts within the click, so the list is compared at once without waiting.
        clickOnLabel(child<LocalizedLabel>(card, "lblPhoneNo"));
        QCOMPARE(m_opened, QStringList{"tel:1800%2011%204566"});
        clickOnLabel(child<LocalizedLabel>(card, "lblEmail"));
        QCOMPARE(m_opened.last(), QString("mailto:grievance.cell@example.gov.in"));

        // Without a contact address there is no mail to write.
        child<LocalizedLabel>(card, "lblEmail")->setAccessibleDescription(QString());
        // The label still shows its text, but the mail address is taken from the accessible
        // description. With that empty the click adds nothing and the count stays at two.
        clickOnLabel(child<LocalizedLabel>(card, "lblEmail"));
        QCOMPARE(m_opened.size(), 2);
        QCoreApplication::processEvents();
        Screenshot::save(m_shell->window(), QStringLiteral("contact-card-phone"));
    }

    // A desktop with nothing for tel: or mailto: says so, with the number or the address.
    void linksNothingCanOpenSaySo_data()
    {
        QTest::addColumn<bool>("onCard");
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("banner");
        QTest::newRow("page, phone") << false << false << "This device cannot make calls. Call from a phone: 14566";
        QTest::newRow("page, mail") << false << true
                                    << "This device has no mail app. Write to: grievance.cell@example.gov.in";
        QTest::newRow("card, phone") << true << false
                                     << "This device cannot make calls. Call from a phone: 1800 11 4566";
        QTest::newRow("card, mail") << true << true
                                    << "This device has no mail app. Write to: grievance.cell@example.gov.in";
    }
    void linksNothingCanOpenSaySo()
    {
        QFETCH(bool, onCard);
        QFETCH(bool, mail);
        QFETCH(QString, banner);
        // Replaces the handler from init: the address is still recorded, but false reports that
        // nothing could open it, which is what brings up the banner.
        UrlOpener::setHandler([this](const QUrl& url) {
            m_opened << url.toString(QUrl::FullyEncoded);
            return false;
        });
        // Banner history outlives a single screen, so it is emptied first; the later check expects
        // exactly one entry.
        BannerPresenter::clearHistory();
        if (onCard) {
            m_shell = std::make_unique<HomeShell>();
            auto* card = instantiateFromStoryboard<ContactUsViewController>(AppStoryboard::contactUs);
            m_shell->navigation->push(card, false);
            clickOnLabel(mail ? static_cast<QWidget*>(child<LocalizedLabel>(card, "lblEmail"))
                              : child<LocalizedLabel>(card, "lblPhoneNo"));
        } else {
            WebViewViewController* web = openFromTile(3);
            QTRY_VERIFY_WITH_TIMEOUT(m_finished.count() > 0, kPageTimeout);
            clickLink(web, mail ? "a[href^=\\\"mailto:\\\"]" : "a[href^=\\\"tel:\\\"]");
            // A click in the page passes through the web engine before the handler is called, so
            // this branch waits, while the card branch does not.
            QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 1, kPageTimeout);
            QCOMPARE(pageTitle(web->webView()), QString("Contact Us"));
        }
        QCOMPARE(m_opened.size(), 1);
        QTRY_COMPARE(BannerPresenter::history().size(), qsizetype(1));
        // The banner shows the number or address in readable form, without the scheme: "tel:14566"
        // appears as 14566.
        QCOMPARE(BannerPresenter::history().last().subtitle, banner);
    }

private:
    // Calls the dashboard's selection handler directly and takes whatever screen is then on top.
    // In these tests tile 2 leads to "About Us" and tile 3 to "Contact Us". Returns null when the
    // top screen is not a web view.
    WebViewViewController* openFromTile(int tile, DeviceProfile profile = DeviceProfile::phone)
    {
        m_shell.reset(); // its environment is put back before the next one is set
        m_shell = std::make_unique<HomeShell>(profile);
        m_shell->dashboard()->handleOptionSelection(child<CollectionView>(m_shell->dashboard(), "colViewOptions"),
                                                    IndexPath::forItem(tile));
        auto* web = qobject_cast<WebViewViewController*>(m_shell->top());
        if (web) {
            // Must come before the catch-up entry below, because watch empties m_finished.
            watch(web);
            // The signal may have come before the spy: count a page already loaded.
            if (!web->isLoading() && web->webView() && web->webView()->url().isValid())
                m_finished.append(true);
        }
        return web;
    }
    // Keeps a single connection alive. Dropping the former one and clearing the list means that
    // the counts belong to this screen alone.
    void watch(WebViewViewController* web)
    {
        m_finished.clear();
        QObject::disconnect(m_watch);
        m_watch =
            connect(web, &WebViewViewController::pageLoadFinished, this, [this](bool ok) { m_finished.append(ok); });
    }

    // Declared before the shell, so it is destroyed after it and the screens never outlive their
    // service.
    std::unique_ptr<DevServiceFixture> m_service;
    std::unique_ptr<HomeShell> m_shell;
    QStringList m_opened;
    // One entry for each finished load, holding its success flag; tests compare counts to notice a
    // new load.
    QList<bool> m_finished;
    QMetaObject::Connection m_watch;
};

GRIEVANCE_SCREEN_TEST_MAIN(TestWebView)
#include "tst_webview.moc"
