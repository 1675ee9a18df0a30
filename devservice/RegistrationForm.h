#pragma once

// The multipart form of a registration as it arrives: text fields kept whole,
// file parts written to a spool folder while they stream in (never held in
// memory), and the record of every part for the request log.

#include "DevService.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace devservice {

class RegistrationForm {
public:
    struct File {
        std::string name;     // the part's name, e.g. "document[0]"
        std::string filename; // as the client called it
        std::string contentType;
        std::filesystem::path path; // the spooled copy
        size_t size = 0;
        bool complete = true;  // false when it could not be written out
        bool tooLarge = false; // over kMaxDocumentBytes: the rest was not written out
    };

    // An empty spool folder keeps no files (only their sizes), for requests
    // that will be refused anyway.
    explicit RegistrationForm(std::filesystem::path spoolFolder);
    ~RegistrationForm(); // the spool folder goes, with whatever was not taken from it
    RegistrationForm(const RegistrationForm&) = delete;
    RegistrationForm& operator=(const RegistrationForm&) = delete;

    // The two callbacks of the streaming reader.
    bool beginPart(const std::string& name, const std::string& filename, const std::string& contentType);
    bool append(const char* data, size_t length);
    // After the last part: the last file is complete on disk.
    void finish() { closeCurrent(); }

    // Parts as the request log keeps them: content up to a few MB, else only the size.
    const std::vector<MultipartPart>& parts() const { return parts_; }
    // Text parts by name (a later part of the same name wins).
    std::map<std::string, std::string> fields() const;
    const std::vector<File>& files() const { return files_; }
    bool keepsFiles() const { return !spoolFolder_.empty(); }

private:
    std::filesystem::path spoolFolder_;
    std::vector<MultipartPart> parts_;
    std::vector<File> files_;
    std::map<size_t, std::string> fieldText_; // part index -> whole text of a field part
    std::FILE* current_ = nullptr;
    void closeCurrent();
};

} // namespace devservice
