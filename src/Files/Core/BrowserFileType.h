#pragma once

#include <QList>
#include <QString>

#include <optional>

// The kinds of item the file browser tells apart, by the item's extension as written. Each
// lower-case extension has an upper-case twin (_Caps) of its own.
enum class BrowserFileType {
    Directory,
    GIF,
    GIF_Caps,
    JPG,
    JPG_Caps,
    JPEG,
    JPEG_Caps,
    JSON,
    JSON_Caps,
    PDF,
    PDF_Caps,
    PLIST,
    PLIST_Caps,
    PNG,
    PNG_Caps,
    ZIP,
    ZIP_Caps,
    TXT,
    TXT_Caps,
    ODT,
    ODT_Caps,
    BMP,
    BMP_Caps,
    Default,
};

namespace BrowserFileTypes {
// Every case, in declaration order.
QList<BrowserFileType> allCases();
QString rawValue(BrowserFileType type);
// Matches the raw values exactly, case included; anything else is no case.
std::optional<BrowserFileType> fromRawValue(const QString& rawValue);
// The bundle image of the type's icon ("folder@2x.png", "file@2x.png", ...).
QString imageName(BrowserFileType type);
} // namespace BrowserFileTypes
