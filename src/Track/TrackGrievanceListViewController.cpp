/*
 * Shows the user's grievances page by page, with a search by number, a reload by pull or
 * notification, and a tap that opens the detail. Each load goes through loadGrievanceList, whose
 * callers first prepare the shared state: the search number, the rows in listData, the refresh
 * flag and the pager. The request carries a ticket, and replyArrived lets only the current ticket
 * change the rows. The rows then go to the data source, whose callbacks for visible rows may ask
 * for the next page.
 */
#include "Track/TrackGrievanceListViewController.h"

#include "Base/AppConfig.h"
#include "Base/BannerPresenter.h"
#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Base/NotificationCenter.h"
#include "Base/Reachability.h"
#include "Network/EncryptionModel.h"
#include "Platform/ImageAssets.h"
#include "Platform/NavigationController.h"
#include "RegisterGrievance/Steps/GrievancePreviewViewController.h"
#include "Track/Core/GrievanceListCall.h"
#include "Track/TrackGrievanceListDelegateDataSource.h"
#include "UI/AppStoryboard.h"
#include "UI/ClassName.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/GradientView.h"
#include "UI/LabelStyle.h"
#include "UI/ListDelegateDataSource.h"
#include "UI/ListLoading.h"
#include "UI/RefreshControl.h"
#include "UI/RowHeightListView.h"
#include "UI/ServiceFeedback.h"
#include "UI/ViewHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::trackGrievanceList, TrackGrievanceListViewController)

namespace {
// Used for the field's height and for both sides of the button, which is therefore square. Before
// any tablet increase, the 18-pixel icon leaves (36 - 18) / 2 = 9 pixels above and below.
constexpr int kSearchFieldHeight = 36;
constexpr int kSearchIconSide = 18;

} // namespace

TrackGrievanceListViewController::TrackGrievanceListViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("TrackGrievanceListViewController"));
}

TrackGrievanceListViewController::~TrackGrievanceListViewController()
{
    logValues(QStringLiteral("deinit ") + ClassName::of<TrackGrievanceListViewController>());
    // The observer's lambda holds a bare pointer to this screen, so a notification posted after
    // destruction would reach a dead object.
    NotificationCenter::defaultCenter().removeObserver(this, QString::fromLatin1(refreshNotification));
}

// Builds and connects the widgets; fonts, colours and texts follow in setupScreen, which relies on
// the pointers set here.
void TrackGrievanceListViewController::loadView()
{
    HeaderViewController::loadView();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    root->addWidget(viewMain);

    auto* main = new QVBoxLayout(viewMain);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    // The search sits on a gradient band that carries on from the header. On a
    // tablet the search and the cards keep clear of the sides ("changeConstraint").
    auto* band = new QGridLayout();
    band->setContentsMargins(0, 0, 0, 0);
    viewGradientView = new GradientView(viewMain);
    viewGradientView->setObjectName(QStringLiteral("viewGradientView"));
    band->addWidget(viewGradientView, 0, 0);
    auto* searchArea = new QVBoxLayout();
    searchArea->setObjectName(QStringLiteral("changeConstraint"));
    searchArea->setContentsMargins(0, 0, 0, 0);
    viewSearchMain = new QWidget(viewMain);
    viewSearchMain->setObjectName(QStringLiteral("viewSearchMain"));
    searchArea->addWidget(viewSearchMain);
    // Shares cell 0,0 with the gradient, so the two overlap. Qt draws later siblings on top, so
    // the gradient has to be created before the search view or it would cover it.
    band->addLayout(searchArea, 0, 0);
    main->addLayout(band);

    auto* search = new QVBoxLayout(viewSearchMain);
    search->setContentsMargins(16, 10, 16, 16);
    search->setSpacing(8);
    lblComplainNoStatic = new QLabel(viewSearchMain);
    lblComplainNoStatic->setObjectName(QStringLiteral("lblComplainNoStatic"));
    search->addWidget(lblComplainNoStatic);
    viewSearch = new GradientView(viewSearchMain);
    viewSearch->setObjectName(QStringLiteral("viewSearch"));
    search->addWidget(viewSearch);

    auto* box = new QHBoxLayout(viewSearch);
    box->setContentsMargins(12, 4, 4, 4);
    box->setSpacing(4);
    tfSearch = new QLineEdit(viewSearch);
    tfSearch->setObjectName(QStringLiteral("tfSearch"));
    tfSearch->setFrame(false);
    tfSearch->setFixedHeight(kSearchFieldHeight);
    box->addWidget(tfSearch, 1);
    btnSearch = new QToolButton(viewSearch);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setAutoRaise(true);
    btnSearch->setCursor(Qt::PointingHandCursor);
    btnSearch->setFixedSize(kSearchFieldHeight, kSearchFieldHeight);
    auto* icon = new QHBoxLayout(btnSearch);
    icon->setContentsMargins(0, 0, 0, 0);
    imgSearch = new QLabel(btnSearch);
    imgSearch->setObjectName(QStringLiteral("imgSearch"));
    imgSearch->setAlignment(Qt::AlignCenter);
    // The icon lies over the button. Without this flag it would take the clicks itself and
    // btnSearch would miss them.
    imgSearch->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgSearch->setFixedHeight(kSearchIconSide);
    icon->addWidget(imgSearch);
    box->addWidget(btnSearch);

    tblViewGrievance = new RowHeightListView(viewMain);
    tblViewGrievance->setObjectName(QStringLiteral("tblViewGrievance"));
    ListDelegateDataSource::styleListView(tblViewGrievance);
    auto* listArea = new QVBoxLayout();
    // Named like the search area on purpose, so that one call of applyChangeConstraintOffset on
    // viewMain can treat both alike.
    listArea->setObjectName(QStringLiteral("changeConstraint"));
    listArea->setContentsMargins(0, 0, 0, 0);
    listArea->addWidget(tblViewGrievance);
    // The stretch of 1 gives the list the height that the search band leaves free.
    main->addLayout(listArea, 1);

    connect(btnSearch, &QToolButton::clicked, this, &TrackGrievanceListViewController::btnSearchClicked);
    connect(tfSearch, &QLineEdit::returnPressed, this, [this] { textFieldShouldReturn(); });
}

void TrackGrievanceListViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    setupScreen();
}

void TrackGrievanceListViewController::setupScreen()
{
    applyChangeConstraintOffset(viewMain);
    increaseHeightConstraintsOnPad(tfSearch, 20);
    viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Track Complaint")));
    showBackIcon();
    setupViews();
    setupSearchLabel();
    setupSearchIcon();
    setupSearchTextField();
    setupRefreshControl();
    // Comes after setupRefreshControl because the answer ends the busy state with refreshControl.
    loadGrievanceList();
    // Set-up may run again: never observe twice.
    const QString name = QString::fromLatin1(refreshNotification);
    NotificationCenter::defaultCenter().removeObserver(this, name);
    // Posting this notification has the full effect of a pull: the search number is dropped and
    // loading starts again from the first page.
    NotificationCenter::defaultCenter().addObserver(this, name, [this](const QVariantMap&) { pullToRefreshCalled(); });
}

void TrackGrievanceListViewController::setupViews()
{
    // A child widget does not paint its palette's window colour by itself; without this the colour
    // set below would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UIColor::customLightBackground());
    setPalette(pal);
    // Both stay hidden until the first load has ended; grievanceListReceived shows them, after a
    // failed load too.
    viewGradientView->hide();
    viewSearchMain->hide();
    viewGradientView->setColors({UIColor::customDarkBlueGradient(), UIColor::darkBlue()});
    viewGradientView->setGradient(QPointF(0.5, 1), QPointF(0.5, 0));
    // The cast is unchecked and holds because loadView creates viewSearch as a GradientView.
    // Change both places together.
    auto* box = static_cast<GradientView*>(viewSearch);
    box->setColors({UIColor::customWhite()});
    box->setCornerRadius(8, 0, Qt::transparent);
}

void TrackGrievanceListViewController::setupSearchLabel()
{
    lblComplainNoStatic->setFont(UIFont::boldValueFont());
    LabelStyle::setTextColor(lblComplainNoStatic, UIColor::lightBlue());
    lblComplainNoStatic->setText(localizedString(QStringLiteral("Grievance Number")));
}

void TrackGrievanceListViewController::setupSearchIcon()
{
    imgSearch->setPixmap(UIImageNamed(QStringLiteral("ic_header_search"), QSize(kSearchIconSide, kSearchIconSide),
                                      UIColor::customDarkBlueGradient()));
    increaseHeightConstraintsOnPad(imgSearch, 10);
}

void TrackGrievanceListViewController::setupSearchTextField()
{
    tfSearch->setFont(UIFont::regularValueFont());
    LabelStyle::setTextColor(tfSearch, UIColor::customBlack());
}

void TrackGrievanceListViewController::setupRefreshControl()
{
    refreshControl = ListLoading::addPullToRefresh(tblViewGrievance, this, [this] { pullToRefreshCalled(); });
}

void TrackGrievanceListViewController::loadGrievanceList()
{
    ListLoading::begin(this, isPullToRefresh);
    // Taken from the number stored when the search began, not from the field, so later pages keep
    // to the same search while the user is already typing another.
    webserviceModel.grievanceId = searchGrievanceId;
    webserviceModel.pageOffset = QString::number(m_pager.offset());
    // Starting a request makes its ticket the current one, so the reply to an earlier request is
    // recognised as stale.
    const quint64 ticket = m_pager.requestStarted();
    // Each request remembers which busy state it started, so a stale reply ends only its own.
    const bool showedIndicator = !isPullToRefresh;
    // These two members describe the newest request. A stale reply reads them to decide whether
    // the indicator is still needed.
    m_currentShowsIndicator = showedIndicator;
    m_currentRunning = true;
    GrievanceListCall::send(webserviceModel, this,
                            [this, ticket, showedIndicator](const ServiceResult& result,
                                                            const std::optional<TrackGrievanceResponseModel>& reply) {
                                // The inner lambda borrows the ticket, the flag and the reply by
                                // reference, so it is valid only while this answer is running and
                                // must not be stored.
                                ServiceFeedback::report(result, [&] { replyArrived(ticket, showedIndicator, reply); });
                            });
}

// Example: a load that showed the indicator is overtaken by a pull. Its late reply finds the newer
// request running without the indicator and hides it. Had a load with the indicator overtaken it,
// the indicator would stay until that one is answered.
void TrackGrievanceListViewController::replyArrived(quint64 ticket, bool showedIndicator,
                                                    const std::optional<TrackGrievanceResponseModel>& reply)
{
    if (m_pager.isCurrent(ticket)) {
        // Cleared before the rows are handled: reloading the table may bring rows into view and
        // start the next page, which sets this to true again. Clearing it afterwards would wipe
        // that out.
        m_currentRunning = false;
        grievanceListReceived(reply);
        return;
    }
    // A search or a reload came since. The refresh control belongs to the newer request;
    // the indicator this one showed goes, unless the newer request shows it too.
    if (showedIndicator && !(m_currentRunning && m_currentShowsIndicator))
        CustomActivityIndicator::shared().hide(this);
}

void TrackGrievanceListViewController::endBusyState()
{
    ListLoading::end(this, isPullToRefresh, refreshControl);
}

// An empty reply means the load failed. listData is then left alone, so a failed second page keeps
// the rows of the first, while a failed new search shows an empty list.
void TrackGrievanceListViewController::grievanceListReceived(const std::optional<TrackGrievanceResponseModel>& reply)
{
    endBusyState();
    if (reply)
        m_pager.pageReceived(listData, reply->list, reply->totalCount);
    else
        m_pager.requestFailed();
    viewGradientView->show();
    viewSearchMain->show();
    reloadGrievanceTable();
}

// The data source is created with the first answer, so "No Record Found" cannot appear while the
// first load is still running. Later answers just replace its rows.
void TrackGrievanceListViewController::reloadGrievanceTable()
{
    if (trackGrievanceListDelegateDataSource) {
        trackGrievanceListDelegateDataSource->setArrSource(listData);
        return;
    }
    trackGrievanceListDelegateDataSource = new TrackGrievanceListDelegateDataSource(listData, tblViewGrievance, this);
}

void TrackGrievanceListViewController::loadNextPageIfNeeded(const IndexPath& indexPath)
{
    if (!m_pager.shouldLoadNextPage(indexPath.row, int(listData.size())))
        return;
    // The pager has to move first, since loadGrievanceList reads the page number from it: going on
    // from page 1 sends "2".
    m_pager.advance();
    loadGrievanceList();
}

void TrackGrievanceListViewController::searchGrievance()
{
    tfSearch->clearFocus();
    searchGrievanceId = tfSearch->text();
    // Rows and pager are reset together; otherwise the first page of the new search would be added
    // to rows of the old one. The table itself is not reloaded until the answer comes.
    listData.clear();
    m_pager.reset();
    loadGrievanceList();
}

void TrackGrievanceListViewController::pullToRefreshCalled()
{
    searchGrievanceId.clear();
    listData.clear();
    // Set before loading, because loadGrievanceList reads it to choose the busy state and to note
    // whether this request showed the indicator.
    isPullToRefresh = true;
    m_pager.reset();
    loadGrievanceList();
}

void TrackGrievanceListViewController::btnSearchClicked()
{
    searchGrievance();
}

bool TrackGrievanceListViewController::textFieldShouldReturn()
{
    searchGrievance();
    return true;
}

void TrackGrievanceListViewController::openGrievanceDetail(const IndexPath& indexPath)
{
    NavigationController* nav = navigationController();
    // Old cards may still be on screen after a search or pull has emptied listData, so a tap can
    // name a row that no longer exists. Such a tap does nothing.
    if (!nav || indexPath.row < 0 || indexPath.row >= listData.size())
        return;
    auto* detail = instantiateFromStoryboard<GrievancePreviewViewController>(AppStoryboard::grievancePreview);
    detail->isFromType = GrievancePreviewScreenType::detail;
    // The detail is opened by the record's id, not by grievanceId, the number shown on the card.
    // It is set before the push so that the screen has it when it appears.
    detail->id = listData.at(indexPath.row).id;
    nav->push(detail, true);
}

// The screen has a single list, so the table passed in makes no difference.
void TrackGrievanceListViewController::didSelectWithTbl(QAbstractScrollArea* tbl, const IndexPath& indexPath)
{
    Q_UNUSED(tbl)
    openGrievanceDetail(indexPath);
}

// Paging is driven from here: rows coming into view are offered to the pager, which decides
// whether more should be loaded.
void TrackGrievanceListViewController::willDisplayWithTbl(QAbstractScrollArea* tbl, const IndexPath& indexPath)
{
    Q_UNUSED(tbl)
    loadNextPageIfNeeded(indexPath);
}
