#pragma once

#include "RegisterGrievance/Core/DocumentModel.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class GrievanceDetailsModel;
class RegisterGrievanceContainerWebserviceModel;

// What the preview and detail screen shows of one grievance, by outlet name: the
// value labels' texts, the two captions of the informer section, and the views
// shown or hidden (a value label's name stands for its row). Names it leaves out
// keep what they show.
struct GrievancePreviewContent {
    QMap<QString, QString> values;
    QMap<QString, QString> captions;
    QMap<QString, bool> shown;
    QList<DocumentModel> documents;
    // Detail only: the edit-whole-registration area offered (the record is still a draft).
    std::optional<bool> editAllowed;

    // "" when the fill leaves the label alone.
    QString value(const QString& label) const { return values.value(label); }
    // Absent when the fill leaves the view alone.
    std::optional<bool> isShown(const QString& view) const;
};

namespace GrievancePreviewFill {
// x itself when it is not blank, else "-".
QString valueOrDash(const QString& text);
// The same of x trimmed.
QString trimmedOrDash(const QString& text);
// The parts that are not blank, trimmed, joined with one blank; "-" when none.
QString fullName(const QString& first, const QString& middle, const QString& last);
// The looked-up "Yes" or "No".
QString yesNo(bool flag);

// The wizard's six step models; a missing one reads as blank values and false flags.
GrievancePreviewContent fromRegistration(const RegisterGrievanceContainerWebserviceModel& grievance);
// A record fetched with get-complaint-details.
GrievancePreviewContent fromDetails(const GrievanceDetailsModel& record);
// The stored files: "files" split at ",", blank parts dropped, each name trimmed and
// appended directly to the trimmed base. Nothing when the base is blank.
QList<DocumentModel> storedDocuments(const QString& files, const QString& baseUrl);
} // namespace GrievancePreviewFill
