/*
 * Runs a text cipher against recorded vectors and then against the edge cases of its two
 * directions. The vector file is read once and also supplies the passphrase from which the tested
 * model is built, so its load happens before the first test function. Text that has the shape of
 * cipher text but fails to decipher gives an empty string and one log line, while text that lacks
 * that shape comes back as it was. The last test turns to the shared instance and the configured
 * passphrase.
 */
#include "Base/AppConfig.h"
#include "Base/Log.h"
#include "Network/EncryptionModel.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// One row of the vector file. The fields are filled by position, so their order must match the
// columns: key, plain, cipher.
struct Vector {
    QString key;
    QString plain;
    QString cipher;
};

struct Fixture {
    QString passphrase;
    QList<Vector> vectors;
};

const Fixture& fixture()
{
    // The lambda runs on the first call and later calls return the same object, so references into
    // the vectors stay valid for the whole run.
    static const Fixture loaded = [] {
        Fixture f;
        QFile file(QStringLiteral(GRIEVANCE_TEST_DATA_DIR "/encryption/vectors.tsv"));
        // The first call comes from a member initialiser of the test class, where no QVERIFY could
        // report the failure, so the program stops.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("missing encryption vectors");
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QStringList fields = QString::fromUtf8(line).split('\t');
            // Three fields make a vector and two fields count when the first is "# passphrase".
            // Other comments and the empty piece after the last line feed are skipped.
            if (fields.size() != 3 && !(fields.size() == 2 && fields[0] == "# passphrase"))
                continue;
            if (fields[0] == "# passphrase")
                f.passphrase = fields[1];
            else
                f.vectors.append({fields[0], fields[1], fields[2]});
        }
        return f;
    }();
    return loaded;
}

const QString kKey = QStringLiteral("0F3C5B6E-9A1D-4E2B-8C7F-1A2B3C4D5E6F");

} // namespace

class TestEncryptionModel : public QObject {
    Q_OBJECT
    EncryptionModel model{fixture().passphrase};

private slots:
    // Qt Test runs no further test function when this one fails, so the later calls of
    // vectors.first() can rely on a filled list.
    void initTestCase() { QVERIFY(fixture().vectors.size() >= 8); }

    void knownAnswers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("cipher");
        int row = 0;
        // The running number keeps row names distinct when two vectors share the same plain text.
        for (const Vector& v : fixture().vectors)
            QTest::addRow("%d: %s", ++row, qPrintable(v.plain)) << v.key << v.plain << v.cipher;
    }
    void knownAnswers()
    {
        QFETCH(QString, key);
        QFETCH(QString, plain);
        QFETCH(QString, cipher);
        // The plain column of such a row is a notation, not the text that was enciphered, so the
        // encrypt direction can't be compared.
        if (plain.startsWith("hex:")) {
            // Deciphers, but the bytes are not UTF-8.
            QCOMPARE(model.decrypt(cipher, key), QString());
            return;
        }
        QCOMPARE(model.encrypt(plain, key), cipher);
        QCOMPARE(model.decrypt(cipher, key), plain);
        // A line feed behind the cipher text must not spoil the Base64 reading.
        QCOMPARE(model.decrypt(cipher + '\n', key), plain);
    }

    void blankTextIsNotEncrypted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("line breaks and tabs") << QStringLiteral("\n\t \r\n");
    }
    void blankTextIsNotEncrypted()
    {
        QFETCH(QString, text);
        QCOMPARE(model.encrypt(text, kKey), QString());
    }

    // Here decrypt() hands the input back. A line feed at the end is the one thing it removes:
    // "male\n" gives "male", and "\n" alone gives an empty text.
    void textThatCannotBeCipherTextPassesThrough_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blanks") << QStringLiteral("  ") << QStringLiteral("  ");
        QTest::newRow("only a line feed") << QStringLiteral("\n") << QString();
        QTest::newRow("name with a blank") << QStringLiteral("Ram Kumar") << QStringLiteral("Ram Kumar");
        QTest::newRow("length not a multiple of 4") << QStringLiteral("Ramesh") << QStringLiteral("Ramesh");
        QTest::newRow("non-ASCII") << QStringLiteral("राम") << QStringLiteral("राम");
        QTest::newRow("e-mail address") << QStringLiteral("a@b.in") << QStringLiteral("a@b.in");
        // Valid Base64, but 3 or 6 bytes can never be whole cipher blocks.
        QTest::newRow("plain word that is Base64") << QStringLiteral("male") << QStringLiteral("male");
        QTest::newRow("plain number that is Base64") << QStringLiteral("1024") << QStringLiteral("1024");
        QTest::newRow("eight letters") << QStringLiteral("citizens") << QStringLiteral("citizens");
        // Without the break these are 24 characters, which decode to 16 bytes or one whole block,
        // so the break alone keeps the text from being deciphered.
        QTest::newRow("line break inside")
            << QStringLiteral("avqjzQu+Gj/8\n3brZvkPMxQ==") << QStringLiteral("avqjzQu+Gj/8\n3brZvkPMxQ==");
        QTest::newRow("only padding") << QStringLiteral("====") << QStringLiteral("====");
        QTest::newRow("trailing line feed removed") << QStringLiteral("male\n") << QStringLiteral("male");
    }
    void textThatCannotBeCipherTextPassesThrough()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(model.decrypt(text, kKey), expected);
    }

    void cipherThatFailsGivesEmptyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // One block of zeros and a vector under the wrong key both end in bad padding.
        QTest::newRow("zero block") << QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA==") << kKey;
        QTest::newRow("wrong key") << fixture().vectors.first().cipher << QStringLiteral("another key");
    }
    void cipherThatFailsGivesEmptyText()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QStringList lines;
        Log::setSink([&lines](const QString& line) { lines << line; });
        QCOMPARE(model.decrypt(text, key), QString());
        Log::setSink({});
        // A failed decryption must leave a trace, and just one, because the caller sees nothing
        // but an empty text.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("Error decrypting - "), qPrintable(lines.first()));
    }

    void roundTripsAnyValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("leading blank") << QStringLiteral(" Ramesh");
        // This line feed is part of the plain text and has to survive, unlike one that follows the
        // cipher text.
        QTest::newRow("trailing line feed") << QStringLiteral("Ramesh\n");
        QTest::newRow("emoji") << QStringLiteral("Sita \U0001F600");
        QTest::newRow("long") << QString(500, QChar('z'));
    }
    void roundTripsAnyValue()
    {
        QFETCH(QString, text);
        const QString key = EncryptionModel::makeRequestKey();
        const QString cipher = model.encrypt(text, key);
        QVERIFY(!cipher.isEmpty());
        // The same text and key must give the same cipher text each time; the known answers depend
        // on that too.
        QCOMPARE(model.encrypt(text, key), cipher);
        QVERIFY(model.encrypt(text, EncryptionModel::makeRequestKey()) != cipher);
        QCOMPARE(model.decrypt(cipher, key), text);
    }

    void requestKeyIsFreshUpperCaseUuid()
    {
        static const QRegularExpression uuid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
        const QString first = EncryptionModel::makeRequestKey();
        QVERIFY2(uuid.match(first).hasMatch(), qPrintable(first));
        QVERIFY(EncryptionModel::makeRequestKey() != first);
    }

    // Text and key stay the same while the passphrase changes between the two calls, so an
    // instance that kept its first passphrase would produce v.cipher again and fail.
    void sharedInstanceFollowsTheSetting()
    {
        const Vector& v = fixture().vectors.first();
        AppConfig::setIvPassphraseOverride(fixture().passphrase);
        QCOMPARE(EncryptionModel::shared().encrypt(v.plain, v.key), v.cipher);
        AppConfig::setIvPassphraseOverride(QStringLiteral("zyxwvutsrqponmlkjihgfe"));
        QVERIFY(EncryptionModel::shared().encrypt(v.plain, v.key) != v.cipher);
        AppConfig::clearOverrides();
    }
};

QTEST_GUILESS_MAIN(TestEncryptionModel)
#include "tst_encryptionmodel.moc"
