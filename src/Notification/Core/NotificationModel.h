#pragma once

#include <QString>
#include <QTextDocument>
#include <QVariantMap>

#include <memory>

// One notification: a title, an HTML description and the time it was made.
class NotificationModel {
public:
    explicit NotificationModel(const QVariantMap& dict);

    QString title;
    QString desc; // HTML
    // The description read as HTML; null when it could not be read.
    std::shared_ptr<const QTextDocument> decodedStr;
    // Seconds since 1970 of "created_at"; now when it is blank, 0 when it does not parse.
    double date = 0;

    static constexpr const char* createdAtFormat = "yyyy-MM-dd'T'HH:mm:ssXXX";

    friend bool operator==(const NotificationModel&, const NotificationModel&) = default;
};
