#pragma once

#include "RegisterGrievance/Core/DocumentModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "RegisterGrievance/Core/GrievancePreviewFill.h"
#include "RegisterGrievance/Core/GrievancePreviewWebServiceModel.h"
#include "UI/HeaderViewController.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class LocalizedLabel;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The two roles of the screen: the wizard's last step, or the detail screen of a
// stored grievance opened from the grievance list.
enum class GrievancePreviewScreenType : int {
    preview = 0,
    detail = 1,
};

// One grievance read-only, in six collapsible sections and a documents list. As the
// wizard's last step it shows the step models, and each open section offers an edit
// button that takes the wizard back to its step. As the detail screen it fetches the
// grievance on every appearance (not when coming back from a document), opens its
// documents, and offers edit-all while the grievance is still a draft.
class GrievancePreviewViewController : public HeaderViewController {
    Q_OBJECT
public:
    explicit GrievancePreviewViewController(QWidget* parent = nullptr);
    ~GrievancePreviewViewController() override;

    // Set by the opener before the view loads.
    GrievancePreviewScreenType isFromType = GrievancePreviewScreenType::preview;
    QString id; // the grievance to show in detail mode

    // True while the document viewer opened from here is up: its return fetches nothing.
    bool isDocumentViewOpen = false;
    GrievancePreviewWebServiceModel grievancePreviewWebServiceModel;
    // The record shown; handed to the wizard by edit-all.
    std::shared_ptr<GrievanceDetailsModel> grievanceDetailsModel;

    static constexpr int firstSectionTag = 100;
    static constexpr int sectionCount = 6;
    static constexpr int editAreaHeight = 50;

    // The parts of section `tag` (100 to 105); null ones for any other tag.
    struct Section {
        QWidget* separator = nullptr;
        QWidget* details = nullptr;
        QLabel* icon = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* header = nullptr;
    };
    Section section(int tag) const;
    // The value label of that name, or null.
    QLabel* valueLabel(const QString& name) const;
    // The rows of the documents list, in order (the "Documents" heading left out).
    QList<QWidget*> documentRows() const;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    virtual void styleSections();
    virtual void setupEditButtons();
    virtual void setupSectionIcons();
    virtual void setupFonts();
    virtual void fillFromRegistration();
    virtual void fillFromDetails(const GrievanceDetailsModel& record);
    virtual void openDoc(QWidget* row);
    virtual void addDocumentView(bool isLast, const DocumentModel& model);
    virtual void btnPlusMinusClickHandler(QPushButton* sender);
    virtual void btnEditClickHandler(QPushButton* sender);
    virtual void btnEditWholeRegistrationClicked();

    void fetchGrievanceDetails();
    void grievanceDetailsReceived(const ComplaintDetailsResult& result);

private:
    // Outlets, named as the widgets' object names. A value label's row is its parent.
    QWidget* viewMain = nullptr; // the content: hidden while a fetch runs
    QScrollArea* scrlView = nullptr;
    LocalizedLabel* lblTitle = nullptr;
    QList<QWidget*> viewShadows;
    QList<QWidget*> viewSeparators;
    QList<QPushButton*> btnsSelection;
    QList<QPushButton*> btnsEdit;
    QList<QLabel*> lblSubTitles;
    QList<LocalizedLabel*> lblTitles;
    QList<QLabel*> lblValues;
    QWidget* viewInformerDetails = nullptr;
    LocalizedLabel* lblInformerNGODetailsStatic = nullptr;
    LocalizedLabel* lblInformerDetailsFirstNameStatic = nullptr;
    QWidget* viewEditScrollview = nullptr;
    QPushButton* btnEditSaveAsDraft = nullptr;
    int btbnEditConstraint = 0;
    QWidget* viewDocuments = nullptr; // the documents card
    QWidget* stackViewDocument = nullptr;
    QPointer<QWidget> viewNoData;

    QWidget* buildSection(QWidget* parent, int index);
    QWidget* buildDocumentsCard(QWidget* parent);
    QWidget* buildEditArea(QWidget* parent);
    void applyContent(const GrievancePreviewContent& content);
    void showDocuments(const QList<DocumentModel>& documents, bool canOpen);
    void applyEditArea(bool shown);
    void setSectionIcon(int tag, bool expanded);
    void removeNoDataView();

    // The fetch whose reply counts; earlier ones change nothing.
    quint64 m_fetchTicket = 0;
    bool m_fetching = false;
};
