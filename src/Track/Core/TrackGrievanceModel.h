#pragma once

#include <QString>
#include <QVariantMap>

// One grievance of the "get-complaint-list" reply. Every value comes deciphered
// with the request's key; a missing key gives "".
class TrackGrievanceModel {
public:
    TrackGrievanceModel() = default;
    TrackGrievanceModel(const QVariantMap& dict, const QString& key);

    QString grievanceId; // "grievancetoken", shown as the complaint number
    QString id;          // opens the detail screen
    QString informerName;
    QString victimName;
    QString grievanceRelatedTo; // "grivienceRelatedfor"
    QString logingGrievanceFor; // "loadGrivienceAs"
    QString logingGrievanceAs;
    QString grievanceLodgedOn; // as the service writes it
    QString problem;
    bool firRegistered = false;
    QString firNo;
    QString nearestPoliceStation;
    QString addressOfVictim;
    QString status; // "1": submitted, anything else: a draft
    QString grievancestatus;

    // The deciphered first, middle and last names, each trimmed, blanks dropped, joined by one blank.
    static QString joinedName(const QVariantMap& dict, const QString& key, const QString& first, const QString& middle,
                              const QString& last);

    friend bool operator==(const TrackGrievanceModel&, const TrackGrievanceModel&) = default;
};
