/*
 * Turns one encrypted entry of a list reply into readable fields. The constructor does all the
 * work in its initialiser list, passing each value through the same lookup and decryption, and
 * joins the two names from three parts each.
 */
#include "Track/Core/TrackGrievanceModel.h"

#include "Base/Converters.h"
#include "Network/EncryptionModel.h"

#include <QStringList>

namespace {
// A missing entry is no special case here: it becomes text like any other value and goes through
// decrypt as well.
QString deciphered(const QVariantMap& dict, const QString& name, const QString& key)
{
    return EncryptionModel::shared().decrypt(anyToString(dict.value(name)), key);
}
} // namespace

// The reply's keys are looked up in their odd spellings, and a corrected letter would find no
// value. The FIR flag is decrypted first and then read as a bool, since the raw value is only
// ciphertext.
TrackGrievanceModel::TrackGrievanceModel(const QVariantMap& dict, const QString& key)
    : grievanceId(deciphered(dict, QStringLiteral("grievancetoken"), key)),
      id(deciphered(dict, QStringLiteral("id"), key)),
      informerName(joinedName(dict, key, QStringLiteral("informerfirstname"), QStringLiteral("informermiddlename"),
                              QStringLiteral("informerlastname"))),
      victimName(joinedName(dict, key, QStringLiteral("victimfirstname"), QStringLiteral("victimmiddlename"),
                            QStringLiteral("victimlastname"))),
      grievanceRelatedTo(deciphered(dict, QStringLiteral("grivienceRelatedfor"), key)),
      logingGrievanceFor(deciphered(dict, QStringLiteral("loadGrivienceAs"), key)),
      logingGrievanceAs(deciphered(dict, QStringLiteral("logingGrievanceAs"), key)),
      grievanceLodgedOn(deciphered(dict, QStringLiteral("GrievanceLodgedOn"), key)),
      problem(deciphered(dict, QStringLiteral("griviecedescription"), key)),
      firRegistered(anyToBool(deciphered(dict, QStringLiteral("isRegisterFIR"), key))),
      firNo(deciphered(dict, QStringLiteral("firno"), key)),
      nearestPoliceStation(deciphered(dict, QStringLiteral("nearestpolicestation"), key)),
      addressOfVictim(deciphered(dict, QStringLiteral("victimaddress"), key)),
      status(deciphered(dict, QStringLiteral("status"), key)),
      grievancestatus(deciphered(dict, QStringLiteral("grievancestatus"), key))
{
}

QString TrackGrievanceModel::joinedName(const QVariantMap& dict, const QString& key, const QString& first,
                                        const QString& middle, const QString& last)
{
    QStringList parts;
    for (const QString& name : {first, middle, last}) {
        // Trimming comes before the test, so a middle name of blanks drops out: "A", " " and "B"
        // give "A B" with a single blank.
        const QString part = deciphered(dict, name, key).trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}
