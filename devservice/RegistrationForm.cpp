#include "RegistrationForm.h"

#include <cstdio>

namespace devservice {

namespace {
// Parts up to this size are kept whole in the request log; bigger ones only by size.
constexpr size_t kKeptPartBytes = 4 * 1024 * 1024;
// A text field larger than this is not a field the service reads.
constexpr size_t kFieldBytes = 8 * 1024 * 1024;
} // namespace

RegistrationForm::RegistrationForm(std::filesystem::path spoolFolder) : spoolFolder_(std::move(spoolFolder))
{
    if (spoolFolder_.empty())
        return;
    std::error_code ec;
    std::filesystem::create_directories(spoolFolder_, ec);
    if (ec)
        spoolFolder_.clear();
}

RegistrationForm::~RegistrationForm()
{
    closeCurrent();
    if (!spoolFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(spoolFolder_, ec);
    }
}

void RegistrationForm::closeCurrent()
{
    if (!current_)
        return;
    if (std::fclose(current_) != 0 && !files_.empty())
        files_.back().complete = false;
    current_ = nullptr;
}

bool RegistrationForm::beginPart(const std::string& name, const std::string& filename, const std::string& contentType)
{
    closeCurrent();
    parts_.push_back({name, filename, contentType, {}, 0});
    if (filename.empty()) {
        fieldText_[parts_.size() - 1];
        return true;
    }
    File file{name, filename, contentType, {}, 0, keepsFiles()};
    if (keepsFiles()) {
        // Spooled under a number: the client's name plays no part in a path.
        file.path = spoolFolder_ / std::to_string(files_.size());
        current_ = std::fopen(file.path.c_str(), "wb");
        file.complete = current_ != nullptr;
    }
    files_.push_back(std::move(file));
    return true;
}

bool RegistrationForm::append(const char* data, size_t length)
{
    if (parts_.empty())
        return true;
    MultipartPart& part = parts_.back();
    if (part.size + length <= kKeptPartBytes) {
        part.content.append(data, length);
    } else if (!part.content.empty()) {
        part.content.clear();
        part.content.shrink_to_fit();
    }
    part.size += length;

    if (part.filename.empty()) {
        std::string& text = fieldText_[parts_.size() - 1];
        if (text.size() + length <= kFieldBytes)
            text.append(data, length);
        return true;
    }
    File& file = files_.back();
    file.size += length;
    if (file.size > kMaxDocumentBytes) {
        // Refused anyway: the disk gets no more of it.
        file.tooLarge = true;
        closeCurrent();
        return true;
    }
    if (current_ && std::fwrite(data, 1, length, current_) != length) {
        file.complete = false;
        closeCurrent();
    }
    return true;
}

std::map<std::string, std::string> RegistrationForm::fields() const
{
    std::map<std::string, std::string> out;
    for (const auto& [index, text] : fieldText_)
        out[parts_[index].name] = text;
    return out;
}

} // namespace devservice
