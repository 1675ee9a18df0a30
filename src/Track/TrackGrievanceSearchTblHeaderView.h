#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class GradientView;
class QLabel;
class QLineEdit;
class QToolButton;

// A search box for a complaint number that can head the grievance table: the
// caption, the field and the search button. The list screen has a search area of
// its own, so nothing places this box yet.
class TrackGrievanceSearchTblHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit TrackGrievanceSearchTblHeaderView(QWidget* parent = nullptr);

    // Receives the field's text on each search; none set, a search only ends editing.
    std::function<void(const QString& text)> getStrSearchID;

    void btnSearchClicked();
    bool textFieldShouldReturn();

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QWidget* viewMain = nullptr;
    GradientView* viewSearch = nullptr;
    QLabel* imgSearch = nullptr;
    QLineEdit* tfSearch = nullptr;
    QToolButton* btnSearch = nullptr;
    QLabel* lblComplainNoStatic = nullptr;

    void search();
};
