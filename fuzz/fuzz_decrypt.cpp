// EncryptionModel::decrypt on any text: the key is the input up to the first
// line break, the text the rest (so both can be fuzzed).

#include "FuzzSupport.h"

#include "Network/EncryptionModel.h"

#include <QUrl>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzsupport::bytes(data, size);
    const qsizetype cut = input.indexOf('\n');
    const QString key = cut < 0 ? QString::fromLatin1(fuzzsupport::kRequestKey) : QString::fromUtf8(input.left(cut));
    const QString text = QString::fromUtf8(cut < 0 ? input : input.mid(cut + 1));
    static const EncryptionModel model(QString::fromLatin1(fuzzsupport::kPassphrase));
    const QString plain = model.decrypt(text, key);
    // What decrypts must encrypt back to something that decrypts the same.
    if (!plain.trimmed().isEmpty() && plain != text) {
        const QString again = model.decrypt(QUrl::fromPercentEncoding(model.encrypt(plain, key).toLatin1()), key);
        if (again != plain)
            __builtin_trap();
    }
    return 0;
}
