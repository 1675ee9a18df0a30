#include "WizardTestApp.h"

#include "App/Window.h"
#include "Base/DeviceGlobals.h"
#include "Platform/KeyboardManager.h"
#include "Platform/KeyboardToolbar.h"
#include "Screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Where the wizard's pieces sit on each device: the keyboard's Done bar against the bottom
// buttons, and step 1's ticks against the tiles' captions. With pictures for review.
class TestWizardLayout : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<WizardTestApp> wizard;

    QWidget* window() const { return wizard->app->window(); }
    QRect inWindow(const QWidget* widget) const { return QRect(widget->mapTo(window(), QPoint(0, 0)), widget->size()); }
    void settle()
    {
        // Layout requests travel up the nested layouts one event-loop turn at a time.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }
    void picture(const QString& name)
    {
        QFETCH(QString, device);
        settle();
        QVERIFY(!Screenshot::save(window(), QStringLiteral("wizard_%1_%2").arg(device, name)).isEmpty());
    }
    // A click where the user would click: the window finds the widget under the point.
    void clickAt(const QWidget* widget)
    {
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget).center());
    }
    void open()
    {
        QFETCH(int, profile);
        DeviceGlobals::setOverride(DeviceProfile(profile));
        wizard = std::make_unique<WizardTestApp>();
        wizard->open();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    static void devices()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("profile");
        QTest::newRow("phone") << "phone" << int(DeviceProfile::phone);
        QTest::newRow("phone667") << "phone667" << int(DeviceProfile::phone667);
        QTest::newRow("tablet") << "tablet" << int(DeviceProfile::tablet);
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_wizardlayout"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    void init()
    {
        service->reset();
        ScreenTest::clearState();
        WizardTestApp::signIn(*service);
    }
    void cleanup()
    {
        KeyboardManager::shared().endEditing();
        wizard.reset();
        DeviceGlobals::setOverride(std::nullopt);
    }

    // While a field has the focus the Done bar sits below Next and Save as Draft, the field
    // stays in sight above it, and the first click on Next reaches Next.
    void theDoneBarLeavesTheButtonsFree_data() { devices(); }
    void theDoneBarLeavesTheButtonsFree()
    {
        open();
        wizard->jumpTo(1);
        InformerDetailsViewController* informer = wizard->informer();
        QVERIFY(wizard->isDraftShown());
        const QRect nextAtRest = inWindow(child<LocalizedButton>(wizard->container, "btnNextOrSubmit"));

        QLineEdit* field = child<RaisePlaceholder>(informer, "tfLandLine");
        field->setFocus();
        QTRY_VERIFY(KeyboardManager::shared().toolbar());
        settle();
        const QRect bar = inWindow(KeyboardManager::shared().toolbar());
        QCOMPARE(bar.bottom(), window()->height() - 1);
        for (const QWidget* button :
             {static_cast<QWidget*>(child<LocalizedButton>(wizard->container, "btnNextOrSubmit")),
              static_cast<QWidget*>(child<LocalizedButton>(wizard->container, "btnSaveAsDraft"))}) {
            const QRect place = inWindow(button);
            QVERIFY2(place.bottom() < bar.top(), qPrintable(QStringLiteral("%1 reaches %2, the bar starts at %3")
                                                                .arg(button->objectName())
                                                                .arg(place.bottom())
                                                                .arg(bar.top())));
        }
        // The content moved up by the bar's height, the field with it, still in sight.
        QCOMPARE(inWindow(child<LocalizedButton>(wizard->container, "btnNextOrSubmit")).top(),
                 nextAtRest.top() - bar.height());
        QVERIFY(inWindow(field).bottom() < bar.top());
        QVERIFY(inWindow(field).top() >= inWindow(wizard->container->viewHeader).bottom());
        picture(QStringLiteral("step2_keyboard_bar"));

        // The user's own details fill the step, so Next goes on to the victim step.
        clickAt(child<LocalizedButton>(wizard->container, "btnNextOrSubmit"));
        QTRY_COMPARE(wizard->container->wizard.currentStep(), 2);
        wizard->tapBack();
        QTRY_VERIFY(wizard->informer()->isVisible());

        // Done gives the screen its full height back.
        field = child<RaisePlaceholder>(wizard->informer(), "tfLandLine");
        field->setFocus();
        QTRY_VERIFY(KeyboardManager::shared().toolbar());
        auto* toolbar = qobject_cast<KeyboardToolbar*>(KeyboardManager::shared().toolbar());
        QVERIFY(toolbar);
        toolbar->doneButton()->click();
        QTRY_VERIFY(!KeyboardManager::shared().toolbar());
        settle();
        QCOMPARE(inWindow(child<LocalizedButton>(wizard->container, "btnNextOrSubmit")), nextAtRest);
    }

    // Every tile of step 1 draws its tick clear of its caption, "Charge Sheet" included.
    void ticksKeepClearOfTheCaptions_data() { devices(); }
    void ticksKeepClearOfTheCaptions()
    {
        open();
        RegisterGrievanceViewController* lodging = wizard->lodging();
        QTest::mouseClick(child<QPushButton>(lodging, "btnChargeSheet"), Qt::LeftButton);
        settle();
        picture(QStringLiteral("step1_charge_sheet"));
        const QStringList tiles{"FIR", "Relief", "ChargeSheet", "Informer", "Victim", "NGO"};
        for (const QString& name : tiles) {
            auto* caption = lodging->findChild<QLabel*>(QStringLiteral("lbl") + name);
            auto* tick = lodging->findChild<QLabel*>(QStringLiteral("imgView%1Tick").arg(name));
            QVERIFY2(caption && tick, qPrintable(name));
            const QRect text = QFontMetrics(caption->font())
                                   .boundingRect(caption->contentsRect(), int(caption->alignment()) | Qt::TextWordWrap,
                                                 caption->text());
            const QRect textInTile(caption->mapTo(tick->parentWidget(), text.topLeft()), text.size());
            QVERIFY2(!textInTile.intersects(tick->geometry()),
                     qPrintable(QStringLiteral("%1: caption %2,%3 %4x%5, tick %6,%7 %8x%9")
                                    .arg(name)
                                    .arg(textInTile.x())
                                    .arg(textInTile.y())
                                    .arg(textInTile.width())
                                    .arg(textInTile.height())
                                    .arg(tick->x())
                                    .arg(tick->y())
                                    .arg(tick->width())
                                    .arg(tick->height())));
            // The whole caption shows: no line is cut off by the tile.
            QVERIFY2(textInTile.bottom() < tick->parentWidget()->height() && textInTile.top() >= 0, qPrintable(name));
        }
    }
};

QTEST_MAIN(TestWizardLayout)
#include "tst_wizardlayout.moc"
