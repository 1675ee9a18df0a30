#pragma once

#include "RegisterGrievance/DocumentSources.h"

#include <QImage>
#include <QString>

// Hands the steps what a user would pick: an image, a path, a cancel or an error.
class DocumentTestSources : public DocumentSources {
public:
    DocumentTestSources() { DocumentSources::setForTesting(this); }
    ~DocumentTestSources() override { DocumentSources::setForTesting(nullptr); }

    bool camera = false;
    Pick next;
    int asked = 0;

    bool hasCamera() override { return camera; }
    void takePhoto(QWidget*, Completion completion) override { answer(completion); }
    void pickPhoto(QWidget*, Completion completion) override { answer(completion); }
    void pickDocument(QWidget*, Completion completion) override { answer(completion); }

private:
    void answer(const Completion& completion)
    {
        ++asked;
        completion(next);
    }
};
