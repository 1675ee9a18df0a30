#pragma once

#include "ComplaintStore.h"
#include "Network/EncryptionModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "support/DevServiceFixture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Stored grievances with real documents for the detail screen's tests.
namespace DetailTestData {

// A one-page PDF and a PNG, made here so the bytes the service serves are known.
inline QByteArray pdfBytes()
{
    // The buffer writes into this array through a pointer, so the array is declared first and
    // outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("FIR copy"));
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(28);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter,
                     QStringLiteral("First Information Report"));
    // Starts 400 units from the left and is 800 narrower than the page, which leaves equal margins
    // on both sides.
    painter.drawRect(QRect(400, writer.height() / 4, writer.width() - 800, writer.height() / 3));
    // Ending the painter makes the writer finish the PDF. Without it, the bytes would be returned
    // before the closing part of the document was written.
    painter.end();
    return bytes;
}

inline QByteArray pngBytes()
{
    QImage image(320, 200, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the fill comes before any drawing.
    image.fill(QColor(0x2E, 0x7D, 0xD1));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // A size in pixels keeps the text the same height in the 200-pixel image whatever the screen
    // resolution.
    font.setPixelSize(28);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Photo of the site"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The record keys of a full grievance lodged by an informer, as the service keeps them.
inline nlohmann::json fullRecord()
{
    // Each element is a pair starting with a string, so the JSON library builds an object rather
    // than an array. Flags and ids are strings too, such as "1" and "0". The record is returned by
    // value, so a test can change its own copy.
    return {{"grivienceRelatedforId", "1"},
            {"grivienceRelatedfor", "FIR"},
            {"loadGrivienceAsId", "1"},
            {"loadGrivienceAs", "Informer"},
            {"informerfirstname", "Asha"},
            {"informermiddlename", ""},
            {"informerlastname", "Patil"},
            {"informerlandline", "02025531234"},
            {"informermobile", "9876543210"},
            {"informeremail", "asha@example.org"},
            {"victimfirstname", "Sunita"},
            {"victimlastname", "Devi"},
            {"victimfathername", "Ram Prasad"},
            {"victimdob", "12-03-1990"},
            {"victimage", "34"},
            {"victimgender", "female"},
            {"victimmobile", "9123456780"},
            {"victimemail", "sunita@example.org"},
            {"victimcategory", "Other Backward Class"},
            {"victimcategoryId", "3"},
            {"nationality", "Indian"},
            {"nationalityId", "101"},
            {"victimdoctype", "Aadhaar Card"},
            {"victimdoctypeId", "1"},
            {"victidocumentno", "123412341234"},
            {"placeofissue", "Maharashtra"},
            {"placeofissueId", "27"},
            {"victimaddress", "12, Shivaji Nagar"},
            {"victimstate", "Maharashtra"},
            {"victimStateId", "27"},
            {"victimdistrict", "Pune"},
            {"victimDistrictId", "490"},
            {"victimtaluka", "Haveli"},
            {"victimTalukaId", "4201"},
            {"victimpincode", "411001"},
            {"griviecenature", "Domestic violence"},
            {"griviecenatureId", "2"},
            {"griviecedescription", "No action taken on the complaint."},
            {"isRegisterFIR", "1"},
            {"firno", "FIR-42/2024"},
            {"firdate", "01-02-2024"},
            {"issanctionno", "0"},
            {"placeofoffence", "0"},
            {"placeofoffenceStates", "Maharashtra"},
            {"placeofoffenceStatesId", "27"},
            {"placeofoffenceDistrict", "Pune"},
            {"placeofoffenceDistrictId", "490"},
            {"nearestpolicestation", "Kothrud Police Station"},
            {"nearestpolicestationId", "7002"}};
}

// What a test needs to reach a stored grievance. All three members are empty when the insert
// failed.
struct Stored {
    QString id;
    QString number;
    std::string folder;
};

// Stores a grievance of the user with these files (name, bytes) on disk.
inline Stored store(DevServiceFixture& service, const QString& userId, bool submitted, nlohmann::json record,
                    const std::vector<std::pair<std::string, QByteArray>>& files = {})
{
    devservice::StoredComplaint complaint;
    complaint.userId = userId.toStdString();
    complaint.submitted = submitted;
    // A submitted grievance starts as "Pending", an unsubmitted one as "Draft", so flag and status
    // agree.
    complaint.grievanceStatus = submitted ? "Pending" : "Draft";
    complaint.lodgedOn = "12-03-2026";
    complaint.record = std::move(record);
    for (const auto& file : files)
        complaint.files.push_back(file.first);
    // The file names are already listed in the complaint at this point. If the insert fails,
    // nothing is written to disk.
    if (!service.server().complaints().insert(complaint))
        return {};
    for (const auto& [name, bytes] : files) {
        // filesFolder is not set in this function, so it can be read only after the insert.
        const auto path = service.server().complaints().filesPath(complaint.filesFolder) / name;
        // QFile creates the file but not its folder, which must exist by now. Its destructor
        // closes the file at the end of each pass, flushing the bytes before the function returns.
        QFile out(QString::fromStdString(path.string()));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }
    return {QString::fromStdString(complaint.id), QString::fromStdString(complaint.grievanceToken),
            complaint.filesFolder};
}

// A stored grievance as the details reply gives it to the wizard: its record enciphered, its
// files ("a.pdf,b.png") under the service's address of its folder.
inline GrievanceDetailsModel reopened(const DevServiceFixture& service, const Stored& stored,
                                      const nlohmann::json& record, const QString& files)
{
    const QString key = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    QVariantMap dict;
    for (const auto& [name, value] : record.items())
        dict.insert(QString::fromStdString(name),
                    EncryptionModel::shared().encrypt(QString::fromStdString(value.get<std::string>()), key));
    dict.insert("id", stored.id);
    dict.insert("files", files);
    dict.insert("filesBaseUrl", service.rootUrl() + "uploads/" + QString::fromStdString(stored.folder) + "/");
    return GrievanceDetailsModel(dict, key);
}

} // namespace DetailTestData
