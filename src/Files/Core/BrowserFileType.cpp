/*
 * Keeps one table that ties each file type to its raw text and icon name, and answers lookups in
 * both directions. Going from a type to its texts is an index into the table, while going from
 * text to a type is a linear search. The table rows must therefore stay in the same order as the
 * enum's cases.
 */
#include "Files/Core/BrowserFileType.h"

#include <array>

namespace BrowserFileTypes {
namespace {

// One row of the table. A new enum case needs a row at the same position and a larger array size,
// or the rows after it answer for the wrong type.
struct Entry {
    BrowserFileType type;
    const char* raw;
    const char* image;
};

// Only the lower-case picture, pdf and zip spellings have icons of their own.
constexpr std::array<Entry, 24> entries{{
    {BrowserFileType::Directory, "directory", "folder@2x.png"}, {BrowserFileType::GIF, "gif", "image@2x.png"},
    {BrowserFileType::GIF_Caps, "GIF", "file@2x.png"},          {BrowserFileType::JPG, "jpg", "image@2x.png"},
    {BrowserFileType::JPG_Caps, "JPG", "file@2x.png"},          {BrowserFileType::JPEG, "jpeg", "file@2x.png"},
    {BrowserFileType::JPEG_Caps, "JPEG", "file@2x.png"},        {BrowserFileType::JSON, "json", "file@2x.png"},
    {BrowserFileType::JSON_Caps, "JSON", "file@2x.png"},        {BrowserFileType::PDF, "pdf", "pdf@2x.png"},
    {BrowserFileType::PDF_Caps, "PDF", "file@2x.png"},          {BrowserFileType::PLIST, "plist", "file@2x.png"},
    {BrowserFileType::PLIST_Caps, "PLIST", "file@2x.png"},      {BrowserFileType::PNG, "png", "image@2x.png"},
    {BrowserFileType::PNG_Caps, "PNG", "file@2x.png"},          {BrowserFileType::ZIP, "zip", "zip@2x.png"},
    {BrowserFileType::ZIP_Caps, "ZIP", "file@2x.png"},          {BrowserFileType::TXT, "txt", "file@2x.png"},
    {BrowserFileType::TXT_Caps, "TXT", "file@2x.png"},          {BrowserFileType::ODT, "odt", "file@2x.png"},
    {BrowserFileType::ODT_Caps, "ODT", "file@2x.png"},          {BrowserFileType::BMP, "bmp", "file@2x.png"},
    {BrowserFileType::BMP_Caps, "BMP", "file@2x.png"},          {BrowserFileType::Default, "file", "file@2x.png"},
}};

const Entry& entry(BrowserFileType type)
{
    // Directory is 0 and Default is 23, matching the 24 rows; at() throws for a value beyond them.
    return entries.at(static_cast<std::size_t>(type));
}

} // namespace

QList<BrowserFileType> allCases()
{
    QList<BrowserFileType> cases;
    for (const Entry& e : entries)
        cases.append(e.type);
    return cases;
}

QString rawValue(BrowserFileType type)
{
    return QString::fromLatin1(entry(type).raw);
}

std::optional<BrowserFileType> fromRawValue(const QString& rawValue)
{
    // "gif" gives GIF and "GIF" gives GIF_Caps, but "Gif" matches no row. The caller chooses the
    // fallback, as BrowserFile does with Default.
    for (const Entry& e : entries) {
        if (rawValue == QLatin1String(e.raw))
            return e.type;
    }
    return std::nullopt;
}

QString imageName(BrowserFileType type)
{
    return QString::fromLatin1(entry(type).image);
}

} // namespace BrowserFileTypes
