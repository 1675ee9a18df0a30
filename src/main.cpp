#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("GrievanceHelpline");
    QApplication::setApplicationName("Grievance");
    QLabel label("Grievance");
    label.resize(375, 812);
    label.show();
    return app.exec();
}
