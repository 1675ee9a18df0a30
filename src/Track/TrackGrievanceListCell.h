#pragma once

#include <QList>
#include <QWidget>

class CardShadowView;
class GradientView;
class QLabel;
class TrackGrievanceModel;

// The card of one grievance in the list: the complaint number and its status
// pill on top, then the victim, what it relates to, who lodged it and when,
// the FIR number, the police station, the victim's address and the problem.
class TrackGrievanceListCell : public QWidget {
    Q_OBJECT
public:
    explicit TrackGrievanceListCell(QWidget* parent = nullptr);

    void setupCardStyle();
    void setupFonts();
    void configureTrackGrievanceCell(const TrackGrievanceModel& model);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QWidget* viewMain = nullptr;
    CardShadowView* viewShadow = nullptr; // its first child is the card's face
    GradientView* viewStatus = nullptr;   // the status pill
    QWidget* viewProblem = nullptr;       // the description with its caption
    QLabel* lblgrievanceId = nullptr;
    QLabel* lblgrievanceBy = nullptr;
    QLabel* lblgrievanceRelatedTo = nullptr;
    QLabel* lbllogingGrievanceFor = nullptr;
    QLabel* lbllogingGrievanceOn = nullptr;
    QLabel* lblproblem = nullptr;
    QLabel* lblnearestPoliceStation = nullptr;
    QLabel* lbladdressOfVictim = nullptr;
    QLabel* lblstatus = nullptr;
    QLabel* lblfirNo = nullptr;
    QList<QLabel*> lblTitleCollection; // the captions
    QList<QLabel*> lblValueCollection; // the values under them
    QList<QWidget*> viewSeparator;

    void buildViews();
    // A caption over its value, in a box of their own.
    QWidget* makeField(QWidget* parent, const QString& keyPhrase, QLabel*& value, const char* name);
    QWidget* makeSeparator(QWidget* parent);
};
