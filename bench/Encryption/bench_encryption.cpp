// One request's worth of fields (20 values) enciphered and deciphered again:
// through EncryptionModel, as the request models call it (a fresh key per request,
// the passphrase from the settings), against bare OpenSSL EVP calls doing the same
// work (key and vector derived once per request, AES-256-CBC, Base64). Requests
// alternate between the two; the ratio is of the medians.

#include "BenchResult.h"
#include "Network/EncryptionModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Compared with the model's median time divided by the bare one: 300 us against 200 us is exactly
// 1.5.
constexpr double target = 1.5;

// The lengths vary on purpose of coverage: "1" fills a single 16-byte block, while the
// 61-character sentence takes four. Fixed costs per call and costs per block both show in the
// figures.
const QStringList values{"Sita",
                         "Devi",
                         "Sharma",
                         "9876543210",
                         "sita.sharma@example.org",
                         "41",
                         "27",
                         "524",
                         "4150",
                         "411038",
                         "Flat 12, Shanti Niwas, Karve Road, Kothrud",
                         "Pune",
                         "1990-04-12",
                         "female",
                         "Indian",
                         "Aadhaar",
                         "1234 5678 9012",
                         "The victim was made to work without wages for several months.",
                         "Kothrud Police Station",
                         "1"};

// Each digest byte becomes two hex digits, high half first, so 0xa7 gives "a7". An odd length
// overshoots by one digit, which the final substr cuts off. SHA-256 yields 64 digits, the longest
// result possible.
std::string hexDigestPrefix(const std::string& text, size_t length)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size && out.size() < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out.substr(0, length);
}

// Handles both directions with a fresh context per call. OpenSSL gets bare pointers and reads 32
// bytes of key and 16 of vector, so the strings must be at least that long.
std::string cipher(bool encrypting, const std::string& input, const std::string& key, const std::string& iv)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                      reinterpret_cast<const unsigned char*>(iv.data()), encrypting ? 1 : 0);
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 4 bytes become 16, and 16
    // become 32.
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int last = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &written,
                     reinterpret_cast<const unsigned char*>(input.data()), int(input.size()));
    // The final step writes behind what the update produced. For "Sita" the update writes nothing
    // and this call writes the whole padded block of 16 bytes; deciphering it gives 0 and then 4.
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + written, &last);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(size_t(written + last));
    return out;
}

std::string base64(const std::string& bytes)
{
    // Four characters for each started group of three bytes, plus the terminating NUL that
    // EVP_EncodeBlock writes but does not count. 16 bytes need 25 here and return 24.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(size_t(n));
    return out;
}

std::string unbase64(const std::string& text)
{
    std::string out(3 * text.size() / 4 + 1, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n < 0)
        return {};
    // EVP_DecodeBlock counts the padding as decoded zero bytes, so they are taken off again. 24
    // characters ending in "==" decode to 18 bytes, less 2, which is the 16 that were encoded.
    if (!text.empty() && text.back() == '=')
        n -= text.size() > 1 && text[text.size() - 2] == '=' ? 2 : 1;
    out.resize(size_t(n));
    return out;
}

// Returns a count of matching round trips, so nothing is optimised away.
int bareRequest(const std::vector<std::string>& plain, const std::string& passphrase)
{
    // Making the request key is part of the work timed on both sides, so it comes from the same
    // function as in modelRequest.
    const std::string requestKey = EncryptionModel::makeRequestKey().toStdString();
    // The hex digits themselves serve as bytes, undecoded: 32 characters make a 256-bit key and 16
    // make the vector. Both are reused for every value of the request.
    const std::string key = hexDigestPrefix(requestKey, 32);
    const std::string iv = hexDigestPrefix(passphrase, 16);
    int matching = 0;
    for (const std::string& value : plain) {
        const std::string sealed = base64(cipher(true, value, key, iv));
        matching += cipher(false, unbase64(sealed), key, iv) == value;
    }
    return matching;
}

// The counterpart of bareRequest: one key for the whole list, and one point for each value that
// comes back unchanged, so a full pass over the 20 values returns 20.
int modelRequest(const QStringList& plain)
{
    const QString key = EncryptionModel::makeRequestKey();
    const EncryptionModel& model = EncryptionModel::shared();
    int matching = 0;
    for (const QString& value : plain) {
        const QString sealed = model.encrypt(value, key);
        matching += model.decrypt(sealed, key) == value;
    }
    return matching;
}

// Averages the two middle samples when the count is even. It needs at least one sample, which main
// ensures by running at least one request.
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int requests = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3000;
    // The passphrase and the std::string copies are prepared outside the timed part, so the bare
    // side is not charged for them.
    const std::string passphrase = EncryptionModel::shared().iv().toStdString();
    std::vector<std::string> plain;
    for (const QString& value : values)
        plain.push_back(value.toStdString());

    std::vector<double> model;
    std::vector<double> bare;
    int matching = 0;
    for (int i = 0; i < 200; ++i) // warm-up
        matching += modelRequest(values) + bareRequest(plain, passphrase);
    // The warm-up's matches are dropped, since the check below expects the count of the timed
    // requests only.
    matching = 0;
    for (int i = 0; i < requests; ++i) {
        QElapsedTimer timer;
        timer.start();
        matching += modelRequest(values);
        model.push_back(double(timer.nsecsElapsed()) / 1e3);
        timer.restart();
        matching += bareRequest(plain, passphrase);
        bare.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    // Both sides must return every value: 3000 requests of 20 values make 120,000 matches. One
    // failed round trip makes the exit code 1, however good the ratio.
    const bool correct = matching == 2 * requests * int(values.size());
    std::printf("%d requests of %lld values: EncryptionModel %.1f us, bare EVP %.1f us a request (medians)%s\n",
                requests, static_cast<long long>(values.size()), median(model), median(bare),
                correct ? "" : "; a round trip FAILED");
    const bool met = printBenchResult("field encryption against bare EVP", median(model) / median(bare), target, true);
    return met && correct ? 0 : 1;
}
