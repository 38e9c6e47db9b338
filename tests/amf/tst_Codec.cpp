#include "amf/Codec.h"
#include "amf/ListParts.h"
#include "amf/Output.h"
#include "amf/Packing.h"
#include "amf/Zlib.h"
#include "platform/Instant.h"
#include "support/HostileAnswers.h"
#include "support/MemoryLimit.h"

#include <QTest>

#include <set>

using namespace Qt::StringLiterals;
using amf::Array;
using amf::Object;
using amf::Value;

namespace {

struct Pair
{
    int a = -7;
    QString b = u"default"_s;

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("a", &Pair::a);
        field("b", &Pair::b);
    }
};
using Pairs = std::vector<std::shared_ptr<Pair>>;

struct Flagged
{
    virtual ~Flagged() = default;
    bool flag = false;
};

struct Visit : Flagged
{
    double key = -1;
    Instant date;
    std::shared_ptr<Pair> pair;
    Pairs pairs;

    QString note() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("key", &Visit::key);
        field("flag", &Visit::flag);
        field("date", &Visit::date);
        field("pair", &Visit::pair);
        field("pairs", &Visit::pairs);
        field("note", &Visit::note, &Visit::setNote);
        field.alias("pkId", &Visit::key);
    }

private:
    QString m_note;
};

QByteArray hex(const QByteArray &digits)
{
    return QByteArray::fromHex(digits);
}

Value pair(int a)
{
    return Object{u"T"_s, {{u"a"_s, a}, {u"b"_s, u"x"_s}}};
}

/// "1x 2x" for two pairs, or the error.
QString describe(const amf::Result<Pairs> &pairs)
{
    if (!pairs)
        return u"error"_s;
    QStringList words;
    for (const auto &each : *pairs)
        words.append(QString::number(each->a) + each->b);
    return words.join(u' ');
}

const QByteArray collectionTraits = "0a07 43" + "flex.messaging.io.ArrayCollection"_ba.toHex();
const QByteArray proxyTraits = "0a07 3b" + "flex.messaging.io.ObjectProxy"_ba.toHex();
const QByteArray firstPair = "0a23 0354 0361 0362 0401 060378";

} // namespace

template <>
inline constexpr const char *amf::className<Pair> = "T";
template <>
inline constexpr const char *amf::className<Visit> = "Visit";

class TestCodec : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithHandAssembledBytes_data();
    void agreesWithHandAssembledBytes();
    void writesRecordsWithReferences();
    void keepsSpecialNumbers();
    void readsRecordsLeniently_data();
    void readsRecordsLeniently();
    void carriesEveryKindOfField();
    void prefersTheKeyFieldToItsAlias();
    void refusesNullForAPlainResult();
    void keepsTextsApartBeyondTheWritersTable();
    void sharesShortTextsWrittenOutAgain();
    void refusesBadInput_data();
    void refusesBadInput();
    void refusesEveryTruncation();
    void chargesATextWhereverItStands_data();
    void chargesATextWhereverItStands();
    void chargesEveryValueReadAgainAtAReference_data();
    void chargesEveryValueReadAgainAtAReference();
    void dropsTheTextsOfWhatIsDroppedAsItIsRead();
    void dropsTheTextsThatARecordReplacesAsItIsRead();
    void claimsEachTextOnceForWhatItKeeps_data();
    void claimsEachTextOnceForWhatItKeeps();
    void boundsItsTablesWhateverTheAnswerHolds_data();
    void boundsItsTablesWhateverTheAnswerHolds();
    void inflatesWithinALimit();
    void joinedTextIsCutToTheCap_data();
    void joinedTextIsCutToTheCap();
    void writesWhatItReadsBackAgainAsItWas();
    void splicesPartsIntoTheWholeList_data();
    void splicesPartsIntoTheWholeList();
    void packsAndUnpacks_data();
    void packsAndUnpacks();
};

void TestCodec::agreesWithHandAssembledBytes_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<Value>("value");
    QTest::addColumn<bool>("writtenSo");
    const auto both = [](const char *name, const QByteArray &digits, const Value &value) {
        QTest::newRow(name) << digits << value << true;
    };
    const auto readOnly = [](const char *name, const QByteArray &digits, const Value &value) {
        QTest::newRow(name) << digits << value << false;
    };
    const amf::Date date{1700000000123};

    both("sealed object", firstPair, pair(1));
    both("text reference", "090701 060bc3bce282ac 0601 0600", Array{u"ü€"_s, QString(), u"ü€"_s});
    both("date before 1970", "0801c2525f17b2e14000", amf::Date{-315619199877});
    both("integers", "090b01 04ffffffff 0480c08001 04bfffffff 04c0808000 05c278bcfe5687b000",
         Array{-1, 2097153, 268435455, -268435456, -1700000000123.0});
    both("integer widths", "090d01 047f 048100 04ff7f 04818000 04ffff7f 0541b0000000000000",
         Array{127, 128, 16383, 16384, 2097151, 268435456});
    both("long list", "09831101" + "0401"_ba.repeated(200), Array(200, 1));
    both("anonymous object", "0a0b01 0361 03 0362 01 01", Object{{}, {{u"a"_s, true}, {u"b"_s, {}}}});
    both("bytes", "0c05 00ff", hex("00ff"));
    readOnly("traits reference", "090501" + firstPair + "0a01 0402 0606", Array{pair(1), pair(2)});
    readOnly("date reference", "090501 08014278bcfe5687b000 0802", Array{date, date});
    readOnly("invalid date", "08017ff8000000000000", {});
    readOnly("undefined", "00", {});
    readOnly("collections", "090701" + collectionTraits + "090301" + firstPair + "0a01 090101 0a06",
             Array{Array(1, pair(1)), Array(), pair(1)});
    readOnly("named elements", "0903 0361 0402 01 0401", Array(1, 1));
    readOnly("xml", "090501 0b093c612f3e 0b02", Array{u"<a/>"_s, u"<a/>"_s});
    readOnly("vectors", "090901 0d0300ffffffff 0e0300ffffffff 0f03003ff8000000000000 100300032a03",
             Array{Array(1, -1), Array(1, 4294967295.0), Array(1, 1.5), Array(1, true)});
    readOnly("dictionary", "110300 0401 03", Array(1, Array{1, true}));
}

void TestCodec::agreesWithHandAssembledBytes()
{
    QFETCH(QByteArray, digits);
    QFETCH(Value, value);
    QFETCH(bool, writtenSo);

    const auto decoded = amf::decode<Value>(hex(digits));
    QVERIFY2(decoded, qPrintable(decoded.error()));
    QVERIFY(*decoded == value);
    if (writtenSo)
        QCOMPARE(amf::encode(value).toHex(), hex(digits).toHex());
}

void TestCodec::writesRecordsWithReferences()
{
    const std::vector<Pair> pairs{{1, u"x"_s}, {2, u"x"_s}};
    QCOMPARE(amf::encode(pairs), hex("090501" + firstPair + "0a01 0402 0606"));
}

void TestCodec::keepsSpecialNumbers()
{
    QCOMPARE(amf::encode(qQNaN()), hex("057ff8000000000000"));
    QVERIFY(std::isnan(*amf::decode<double>(hex("057ff8000000000000"))));
    QCOMPARE(amf::encode(-0.0), hex("058000000000000000"));
    QCOMPARE(*amf::convert<int>(-2.9), -2);
    QCOMPARE(*amf::convert<int>(qQNaN()), 0);
    QCOMPARE(*amf::convert<int>(1e300), std::numeric_limits<int>::max());
}

void TestCodec::readsRecordsLeniently_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const QByteArray &digits, const char *expected) {
        QTest::newRow(name) << digits << expected;
    };

    row("traits reference", "090501" + firstPair + "0a01 0402 0606", "1x 2x");
    row("object reference", "090501" + firstPair + "0a02", "1x 1x");
    row("anonymous, other order", "090301 0a0b01 0362 060379 0361 0405 01", "5y");
    row("sealed and dynamic", "090301 0a1b 0354 0361 0403 0362 06037a 01", "3z");
    row("null and absent", "090301 0a13 0354 0362 01", "-7default");
    row("double for int", "090301 0a13 0354 0361 054004000000000000", "2default");
    row("null element", "090501 01" + firstPair, "1x");
    row("wrappers", collectionTraits + "090301" + proxyTraits + firstPair, "1x");
    row("typed vector", "100300 032a" + firstPair, "1x");
    row("unknown property that holds its owner", "090301 0a0b01 0375 0a02 0361 0404 01", "4default");
    row("reference into a skipped property", "090701 0a0b01 0375" + firstPair + "01 0a04 0a05 0409 0608",
        "-7default 1x 9x");
    row("new text after a reference", "090901" + firstPair + "0a02 0a01 0402 060379 0a01 0403 0608",
        "1x 1x 2y 3y");
    row("another class", "090301 0a13 0355 0361 0401", "error");
    row("text for a number", "090301 0a13 0354 0361 060331", "error");
    row("no list", firstPair, "error");
}

void TestCodec::readsRecordsLeniently()
{
    QFETCH(QByteArray, digits);
    QTEST(describe(amf::decode<Pairs>(hex(digits))), "expected");
}

void TestCodec::carriesEveryKindOfField()
{
    Visit visit;
    visit.key = -1700000000123;
    visit.flag = true;
    visit.date = Instant::fromMSecsSinceEpoch(5);
    visit.pairs = {std::make_shared<Pair>(Pair{1, u"x"_s})};
    visit.setNote(u"Kuh 🐄"_s);
    const Value expected = Object{u"Visit"_s,
                                  {
                                      {u"key"_s, visit.key},
                                      {u"flag"_s, true},
                                      {u"date"_s, amf::Date{5}},
                                      {u"pair"_s, {}},
                                      {u"pairs"_s, Array(1, pair(1))},
                                      {u"note"_s, u"Kuh 🐄"_s},
                                      {u"pkId"_s, visit.key},
                                  }};

    QVERIFY(*amf::convert<Value>(visit) == expected);
    QCOMPARE(amf::encode(*amf::convert<Visit>(expected)), amf::encode(visit));
}

void TestCodec::prefersTheKeyFieldToItsAlias()
{
    const auto keyOf = [](std::vector<amf::Member> members) {
        return amf::convert<Visit>(Value(Object{{}, members}))->key;
    };
    QCOMPARE(keyOf({{u"key"_s, 1}, {u"pkId"_s, 2}}), 1);
    QCOMPARE(keyOf({{u"pkId"_s, 2}, {u"key"_s, 1}}), 1);
    QCOMPARE(keyOf({{u"key"_s, {}}, {u"pkId"_s, 2}}), 2);
}

void TestCodec::refusesNullForAPlainResult()
{
    const QByteArray null = hex("01");
    QVERIFY(!amf::decode<double>(null));
    QVERIFY(!amf::decode<Pairs>(null));
    QVERIFY(!*amf::decode<std::shared_ptr<Pair>>(null));
    QVERIFY(!amf::decode<Instant>(null)->isValid());
}

void TestCodec::keepsTextsApartBeyondTheWritersTable()
{
    std::vector<QString> texts;
    for (int i = 0; i < 140'000; ++i)
        texts.push_back(QString::number(i % 70'000));
    QVERIFY(*amf::convert<std::vector<QString>>(texts) == texts);
}

/// Texts that each part of a list writes out again, as its own table of references begins empty, are read as
/// one text, which records share; a long one and one whose slot others have taken since are read anew.
void TestCodec::sharesShortTextsWrittenOutAgain()
{
    const auto u29 = [](quint32 value) {
        QByteArray bytes;
        if (value >= 0x200000)
            bytes += char(0x80 | (value >> 22)), bytes += char(0x80 | (value >> 15)),
                bytes += char(0x80 | (value >> 8)), bytes += char(value);
        else if (value >= 0x4000)
            bytes += char(0x80 | (value >> 14)), bytes += char(0x80 | (value >> 7)),
                bytes += char(value & 0x7f);
        else if (value >= 0x80)
            bytes += char(0x80 | (value >> 7)), bytes += char(value & 0x7f);
        else
            bytes += char(value);
        return bytes;
    };
    // Each written out where it stands, never by reference.
    const auto inlineTexts = [&](const QStringList &texts) {
        QByteArray bytes = "\x09" + u29(quint32(texts.size()) << 1 | 1) + "\x01";
        for (const QString &text : texts) {
            const QByteArray utf8 = text.toUtf8();
            bytes += "\x06" + u29(quint32(utf8.size()) << 1 | 1) + utf8;
        }
        return bytes;
    };

    const QString type = u"Stück"_s;
    const QString longText = u"l"_s.repeated(amf::longestSharedText + 1);
    QStringList texts{type, longText, u"other"_s, type, longText};
    // Thousands of distinct texts, as a hostile file may hold, between two of the same.
    for (int i = 0; i < 3 * int(amf::sharedTextSlots); ++i)
        texts << u"%1-%2"_s.arg(i).arg(u"x"_s.repeated(i % 7));
    texts << type;

    const auto read = amf::decode<std::vector<QString>>(inlineTexts(texts));
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(QStringList(read->begin(), read->end()), texts);
    QVERIFY((*read)[0].isSharedWith((*read)[3]));
    QVERIFY(!(*read)[1].isSharedWith((*read)[4]));
}

void TestCodec::refusesBadInput_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<QString>("reason");
    const auto row = [](const char *name, const QByteArray &digits, const char *reason) {
        QTest::newRow(name) << digits << reason;
    };

    row("nothing", "", "ends too early");
    row("cut inside an object", "0905010a230354036103620401", "ends too early");
    row("unknown marker", "12", "Unknown kind");
    row("endless text", "06ffffffff41", "ends too early");
    row("endless list", "09ffffffff0101", "ends too early");
    row("endless traits", "0afffffff301", "ends too early");
    row("text reference", "0600", "names no text");
    row("object reference", "090301 0a02", "names no object");
    row("traits reference", "0a01", "names no class");
    row("unknown externalizable", "0a07 0358 01", "externalizable");
    row("list that holds itself", "090301 0900", "nested too deeply");
    row("wrapper that holds itself", collectionTraits + "0a00", "nested too deeply");
    row("object that holds itself", "0a0b01 0378 0a00 01", "nested too deeply");
    row("deep nesting", "090301"_ba.repeated(100'000) + "01", "nested too deeply");

    // Each of forty lists holds the one before it twice.
    QByteArray doubling = "095101 090101";
    for (char index = 1; index < 40; ++index)
        doubling += "090501" + ("09" + QByteArray(1, char(index * 2)).toHex()).repeated(2);
    row("references that double", doubling, "expands");
}

void TestCodec::refusesBadInput()
{
    QFETCH(QByteArray, digits);
    QFETCH(QString, reason);

    const auto decoded = amf::decode<Value>(hex(digits));
    QVERIFY(!decoded);
    QVERIFY2(decoded.error().contains(reason), qPrintable(decoded.error()));
    QCOMPARE(decoded.isTooLarge(), reason == "expands");
    QVERIFY(!amf::decode<Pairs>(hex(digits)));
}

void TestCodec::refusesEveryTruncation()
{
    Visit visit;
    visit.date = Instant::fromMSecsSinceEpoch(5);
    visit.pairs = {visit.pair = std::make_shared<Pair>()};
    const QByteArray bytes = amf::encode(visit);
    for (qsizetype size = 0; size < bytes.size(); ++size)
        QVERIFY(!amf::decode<Visit>(bytes.first(size)));
}

void TestCodec::chargesATextWhereverItStands_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asRecords");
    QTest::addColumn<int>("kept"); // -1: refused as too large.

    const QString longest(amf::largestText, 'a');
    constexpr int fit = int(amf::largestReferredMemory / (2 * amf::largestText));
    using References = amf::Texts;
    const auto beginList = [](amf::Output &output, int count) {
        output.byte(0x09);
        output.u29(quint32(count) << 1 | 1);
        output.byte(0x01);
    };
    const auto writeOut = [](amf::Output &output, const QString &text) {
        output.byte(0x06);
        output.u29(quint32(text.size()) << 1 | 1);
        output.bytes(text.toLatin1());
    };
    // The text, then references to it.
    const auto referredTexts = [&](int references, const QString &text) {
        amf::Output output;
        beginList(output, references + 1);
        writeOut(output, text);
        for (int i = 0; i < references; ++i)
            output.bytes(hex("0600"));
        return output.take();
    };
    // Records of their own that refer to the text of the first.
    const auto referringRecords = [&](int references) {
        amf::Output output;
        beginList(output, references + 1);
        output.bytes(hex("0a23 0354 0361 0362 0400"));
        writeOut(output, longest);
        for (int i = 1; i <= references; ++i) {
            output.bytes(hex("0a01 04"));
            output.u29(quint32(i));
            output.bytes(hex("0606"));
        }
        return output.take();
    };
    // One record, and then references to it, each of which is read again as a record of its own.
    const auto referredRecord = [&](int references) {
        amf::Output output;
        beginList(output, references + 1);
        output.bytes(hex("0a23 0354 0361 0362 0401"));
        writeOut(output, longest);
        for (int i = 0; i < references; ++i)
            output.bytes(hex("0a02"));
        return output.take();
    };
    const auto row = [](const char *name, const QByteArray &bytes, bool asRecords, int kept) {
        QTest::newRow(name) << bytes << asRecords << kept;
    };

    row("a long text referred to as often as the limit takes", referredTexts(fit, longest), false, fit + 1);
    row("once more", referredTexts(fit + 1, longest), false, -1);
    row("2,000 times", referredTexts(2000, longest), false, -1);
    row("by records as often as the limit takes", referringRecords(fit), true, fit + 1);
    row("by one record more", referringRecords(fit + 1), true, -1);
    // Each reading of the record costs the record as well.
    row("in a record referred to nearly as often as the limit takes", referredRecord(fit - 1), true, fit);
    row("in a record referred to as often as the text alone would take", referredRecord(fit), true, -1);
    row("in a record referred to 2,000 times", referredRecord(2000), true, -1);
    // Not built, so not held: its records are left out, however many.
    row("a text beyond the cap referred to 2,000 times", referredTexts(2000, longest + 'a'), false, 2001);

    amf::Array skipped;
    for (int i = 0; i < 2000; ++i)
        skipped.push_back(Object{u"T"_s, {{u"a"_s, i}, {u"unknown"_s, longest}}});
    row("an unknown property that refers to it 2,000 times", amf::encode(Value(skipped), References::AsGiven),
        true, 2000);

    // What the app writes, it reads back: beyond the limit, the text is written out again, and the texts
    // after it are still referred to by the right numbers.
    std::vector<QString> often(fit + 3, longest);
    often.insert(often.end(), {u"Kuh"_s, longest, u"Kuh"_s});
    row("as the app writes it more often than the limit takes", amf::encode(often), false, fit + 6);
    QVERIFY(*amf::decode<std::vector<QString>>(amf::encode(often)) == often);
    row("as a gateway may write it", amf::encode(often, References::AsGiven), false, -1);
}

/// A text is charged at its size wherever the bytes refer back to it, so that a small input cannot stand for
/// more than the memory that the reader grants the texts of one.
void TestCodec::chargesATextWhereverItStands()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asRecords);
    QFETCH(int, kept);

    const auto check = [&](const auto &decoded, qsizetype size) {
        if (kept < 0) {
            QVERIFY(!decoded);
            QVERIFY2(decoded.error().contains("stand for more"), qPrintable(decoded.error()));
            QCOMPARE(decoded.errorKind(), amf::Error::Kind::BeyondReferredMemory);
        } else {
            QVERIFY2(decoded, qPrintable(decoded.error()));
            QCOMPARE(size, kept);
        }
    };
    if (asRecords) {
        const auto pairs = amf::decode<Pairs>(bytes);
        check(pairs, pairs ? qsizetype(pairs->size()) : 0);
    } else {
        const auto list = amf::decode<std::vector<QString>>(bytes);
        check(list, list ? qsizetype(list->size()) : 0);
        const auto value = amf::decode<Value>(bytes);
        check(value, value ? value->to<Array>().size() : 0);
    }
}

void TestCodec::chargesEveryValueReadAgainAtAReference_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");

    // About 14 MiB: a byte array read once, so that the input alone grants much memory, then a value of
    // 1 MiB and references to it, each of which is read again.
    constexpr qsizetype mebibyte = 1 << 20;
    const auto referred = [](const QByteArray &value, int references) {
        amf::Output output;
        output.byte(0x09);
        output.u29(quint32(references + 2) << 1 | 1);
        output.byte(0x01);
        output.byte(0x0c);
        output.u29(quint32(13 * mebibyte) << 1 | 1);
        output.bytes(QByteArray(13 * mebibyte, 'p'));
        output.bytes(value);
        for (int i = 0; i < references; ++i) {
            output.byte(quint8(value.front()));
            output.u29(2 << 1); // The object table's entry 2.
        }
        return output.take();
    };
    const auto inlineValue = [](quint8 marker, const QByteArray &content) {
        amf::Output output;
        const bool isVector = marker == 0x0d; // Of ints, and counted in them.
        output.byte(marker);
        output.u29(quint32(isVector ? content.size() / 4 : content.size()) << 1 | 1);
        if (isVector)
            output.byte(0x00); // Not of a fixed length.
        output.bytes(content);
        return output.take();
    };
    const QByteArray xml = "<a>" + QByteArray(mebibyte - 7, 'x') + "</a>";
    const QByteArray bytes(mebibyte, 'b');
    QTest::newRow("XML document 30 times") << referred(inlineValue(0x07, xml), 30) << true;
    QTest::newRow("XML document 600 times") << referred(inlineValue(0x07, xml), 600) << false;
    QTest::newRow("XML 600 times") << referred(inlineValue(0x0b, xml), 600) << false;
    QTest::newRow("byte array 60 times") << referred(inlineValue(0x0c, bytes), 60) << true;
    QTest::newRow("byte array 1,200 times") << referred(inlineValue(0x0c, bytes), 1200) << false;
    // 100,000 numbers in 400 KB, which stand for their elements wherever the list is read again.
    const QByteArray numbers = inlineValue(0x0d, QByteArray(4 * 100'000, '\0'));
    QTest::newRow("number vector 1,200 times") << referred(numbers, 1200) << false;
}

/// Whatever the reader builds where it reads a value again at a reference is charged against the one bound
/// of what references stand for, whatever the kind of value: a small input stands for no more memory than
/// the longest answer.
void TestCodec::chargesEveryValueReadAgainAtAReference()
{
    if (!MemoryLimit::inChild())
        return MemoryLimit::runInChild();
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    const auto decoded = amf::decode<Value>(bytes);
    QVERIFY2(bool(decoded) == taken, qPrintable(decoded.error()));
    if (!taken)
        QVERIFY2(decoded.errorKind() == amf::Error::Kind::BeyondReferredMemory, qPrintable(decoded.error()));
    MemoryLimit::checkPeak();
}

/// A record that the caller drops as it is read, as one beyond the device's budget, takes its texts along
/// however few and long they are: the table of references would otherwise hold each until thousands more
/// texts had come, twice the bytes of the input.
void TestCodec::dropsTheTextsOfWhatIsDroppedAsItIsRead()
{
    if (MemoryLimit::sanitized)
        QSKIP("A sanitizer's heap keeps what is freed for a while, and tells nothing of what the reader "
              "holds.");
    if (!MemoryLimit::inChild())
        return MemoryLimit::runInChild();
    constexpr int records = 1024;
    QByteArray bytes;
    {
        Pairs pairs;
        for (int key = 0; key < records; ++key)
            pairs.push_back(std::make_shared<Pair>(
                Pair{key, QString::number(key).rightJustified(amf::largestHeldText, u'x')}));
        bytes = amf::encode(pairs);
    }
    QVERIFY(MemoryLimit::resetPeak());
    const double before = MemoryLimit::residentMegabytes();
    int read = 0;
    const auto kept = amf::decodeSifted<Pair>(bytes, [&](const std::shared_ptr<Pair> &, amf::BuiltTexts &) {
        ++read;
        return false;
    });
    const double growth = MemoryLimit::peakMegabytes() - before;
    QVERIFY(kept && kept->empty());
    QCOMPARE(read, records);
    // The texts, held as they were read, would take 128 MiB.
    QCOMPARE_LT(growth, 24.0);
    MemoryLimit::checkPeak();
}

/// One record whose field is given long texts of their own again and again, as a hostile answer may write
/// it: each that the next replaces goes as it is replaced, though the reader notes the texts that it builds
/// for the record.
void TestCodec::dropsTheTextsThatARecordReplacesAsItIsRead()
{
    if (MemoryLimit::sanitized)
        QSKIP("A sanitizer's heap keeps what is freed for a while, and tells nothing of what the reader "
              "holds.");
    if (!MemoryLimit::inChild())
        return MemoryLimit::runInChild();
    constexpr int texts = 64;
    amf::Output output;
    output.byte(quint8(amf::Marker::Array));
    output.u29(1 << 1 | amf::Flag::Inline);
    output.byte(quint8(amf::Flag::Inline));
    output.byte(quint8(amf::Marker::Object));
    output.u29(amf::Flag::Dynamic | amf::Flag::InlineTraits | amf::Flag::Inline);
    output.u29(1 << 1 | amf::Flag::Inline);
    output.bytes("T");
    for (int number = 0; number < texts; ++number) {
        if (number == 0) {
            output.u29(1 << 1 | amf::Flag::Inline);
            output.bytes("b");
        } else {
            output.u29(1 << 1); // The member's name again, by reference.
        }
        const QByteArray text = QByteArray::number(number).leftJustified(amf::largestText, 'x');
        output.byte(quint8(amf::Marker::String));
        output.u29(quint32(text.size()) << 1 | amf::Flag::Inline);
        output.bytes(text);
    }
    output.u29(amf::Flag::Inline); // The end of the members.
    const QByteArray bytes = output.take();
    QVERIFY(MemoryLimit::resetPeak());
    const double before = MemoryLimit::residentMegabytes();
    const auto kept =
        amf::decodeSifted<Pair>(bytes, [](const std::shared_ptr<Pair> &, amf::BuiltTexts &) { return true; });
    const double growth = MemoryLimit::peakMegabytes() - before;
    QVERIFY(kept && kept->size() == 1);
    QVERIFY(kept->front()->b.startsWith(QString::number(texts - 1)));
    // All of them, kept to the end of the record, would take 128 MiB.
    QCOMPARE_LT(growth, 24.0);
    MemoryLimit::checkPeak();
}

void TestCodec::claimsEachTextOnceForWhatItKeeps_data()
{
    QTest::addColumn<int>("sharedBy"); // How many records in a row hold one text.
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>(
        "keepEvery"); // Only every so many records are kept; the others are claimed, then dropped.
    QTest::newRow("texts of their own") << 1 << 6 << 1;
    QTest::newRow("one text for all") << 4000 << 6 << 1;
    QTest::newRow("the one who built it dropped") << 2 << 6 << 2;
    QTest::newRow("most who share it dropped") << 16 << 6 << 5;
    QTest::newRow("long texts, the one who built it dropped") << 2 << int(amf::largestHeldText) + 1 << 2;
}

/// Whoever keeps the records of a list is told which texts the reader built for each (BuiltTexts::claim()),
/// so that every heap block that the records kept hold is claimed once, by one of them: none that an
/// element dropped, or a record later in the list, built.
void TestCodec::claimsEachTextOnceForWhatItKeeps()
{
    QFETCH(int, sharedBy);
    QFETCH(int, letters);
    QFETCH(int, keepEvery);
    const int count = letters > 100 ? 40 : 4000;
    Pairs pairs;
    for (int key = 0; key < count; ++key)
        pairs.push_back(
            std::make_shared<Pair>(Pair{key, QString::number(key / sharedBy).rightJustified(letters, u'x')}));
    int number = 0;
    int claimed = 0;
    bool claimedTwice = false;
    const auto kept = amf::decodeSifted<Pair>(amf::encode(pairs),
                                              [&](const std::shared_ptr<Pair> &pair, amf::BuiltTexts &built) {
                                                  // Asked twice, as a record that holds a text twice would.
                                                  const bool claims = built.claim(pair->b);
                                                  claimedTwice |= built.claim(pair->b);
                                                  const bool keeps = number++ % keepEvery == keepEvery - 1;
                                                  claimed += keeps && claims;
                                                  return keeps;
                                              });
    QVERIFY(kept);
    QVERIFY(!claimedTwice);
    std::set<const void *> blocks;
    for (const auto &pair : *kept)
        blocks.insert(pair->b.constData());
    QCOMPARE(claimed, int(blocks.size()));
    QCOMPARE_GE(int(blocks.size()), (count / keepEvery + sharedBy - 1) / sharedBy);
}

void TestCodec::boundsItsTablesWhateverTheAnswerHolds_data()
{
    using HostileAnswers::Kind;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<amf::Error::Kind>("beyond");
    QTest::newRow("tiny distinct texts") << Kind::TinyTexts << amf::Error::Kind::BeyondTables;
    QTest::newRow("short texts referred back to")
        << Kind::ReferredTexts << amf::Error::Kind::BeyondReferredMemory;
    // Refused before it is read: the elements that it announces would expand beyond the input.
    QTest::newRow("empty records") << Kind::EmptyRecords << amf::Error::Kind::BeyondMemory;
    QTest::newRow("dates") << Kind::Dates << amf::Error::Kind::BeyondTables;
    QTest::newRow("a wide list") << Kind::WideLists << amf::Error::Kind::BeyondTables;
    QTest::newRow("deep lists") << Kind::DeepLists << amf::Error::Kind::BeyondTables;
}

/// An answer of the largest size that holds a table entry for every few bytes is refused as too large, on
/// a device that keeps none of its records, before the reader's tables take more than their share.
void TestCodec::boundsItsTablesWhateverTheAnswerHolds()
{
    if (!MemoryLimit::inChild())
        return MemoryLimit::runInChild();
    QFETCH(HostileAnswers::Kind, kind);
    QFETCH(amf::Error::Kind, beyond);
    const QByteArray bytes = HostileAnswers::answer(kind, "T", "b", amf::largestAnswer);
    amf::Input input(bytes);
    amf::Reader reader(input);
    amf::Sifted<Pair> list{[](std::shared_ptr<Pair> &, amf::BuiltTexts &) { return false; }, {}};
    const auto read = amf::Result<bool>::of([&] {
        amf::Mapping<amf::Sifted<Pair>>::read(reader, list);
        return true;
    });
    QVERIFY(!read);
    QVERIFY2(read.errorKind() == beyond, qPrintable(read.error()));
    // The reader's own account, which charges each entry at its size, stays within the share.
    QCOMPARE_LE(reader.tablesTake(), amf::largestReaderTables);
    QCOMPARE_GE(reader.tablesTake(),
                reader.textsInTable() * sizeof(amf::Reader::TextPlace)
                    + reader.objectsInTable() * sizeof(amf::Reader::ObjectPlace));
    if (beyond == amf::Error::Kind::BeyondTables)
        QCOMPARE_GT(reader.textsInTable() + reader.objectsInTable(), std::size_t(1) << 20);
    MemoryLimit::checkPeak();
}

void TestCodec::inflatesWithinALimit()
{
    const QByteArray content = "Kuh"_ba.repeated(100'000);
    const QByteArray stream = qCompress(content).sliced(4);

    QVERIFY(amf::inflate(stream, content.size()) == content);
    QVERIFY(!amf::inflate(stream, content.size() - 1));
    QVERIFY(!amf::inflate(stream.chopped(1)));
    QVERIFY(!amf::inflate(stream.chopped(1) + char(~stream.back())));
    QVERIFY(!amf::inflate({}));
}

void TestCodec::joinedTextIsCutToTheCap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("kept");
    const qsizetype cap = amf::largestText;
    const QString pair = u"\U0001F404"_s; // Four bytes of UTF-8 in two units.
    QTest::newRow("at the cap") << QString(cap, 'a') << cap;
    QTest::newRow("a byte over it") << QString(cap + 1, 'a') << cap;
    QTest::newRow("three-byte letters at the cap") << QString(cap / 3, u'€') + "a" << cap / 3 + 1;
    QTest::newRow("a letter that would pass it") << QString(cap / 3, u'€') + "ü" << cap / 3;
    QTest::newRow("a pair that would pass it") << QString(cap - 3, 'a') + pair << cap - 3;
    QTest::newRow("a pair at the cap") << QString(cap - 4, 'a') + pair + "a" << cap - 2;
}

/// A text that the app joins from fields within the cap is cut to its longest start that can be read back,
/// and the writer cuts any text so, also one that it has written before and refers to.
void TestCodec::joinedTextIsCutToTheCap()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, kept);
    const QString cut = amf::withinBytes(text, amf::largestText);
    QCOMPARE(cut.size(), kept);
    QVERIFY(text.startsWith(cut));
    const auto read = amf::decode<QString>(amf::encode(cut));
    QVERIFY(read && *read == cut && !amf::isCutText(*read));

    const auto written =
        amf::decode<std::vector<QString>>(amf::encode(std::vector<QString>{text, "b", text}));
    QVERIFY(written);
    QCOMPARE(written->size(), 3U);
    QVERIFY(written->at(0) == cut && written->at(2) == cut && !amf::isCutText(written->at(0)));
}

/// What the app reads of its own bytes it writes again byte for byte, also a text that the cut shortens and
/// that stands more often than the reader takes by reference: the writer refers to it at the size that the
/// reader holds.
void TestCodec::writesWhatItReadsBackAgainAsItWas()
{
    const QString longest(amf::largestText, u'€'); // Three times the cap in UTF-8.
    const int often = int(amf::largestReferredMemory / (2 * amf::largestText)) + 10;
    const QByteArray written = amf::encode(std::vector<QString>(often, longest));
    const auto read = amf::decode<std::vector<QString>>(written);
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(read->size(), std::size_t(often));
    QCOMPARE(read->back(), amf::withinBytes(longest, amf::largestText));
    QVERIFY(amf::encode(*read) == written);
}

void TestCodec::splicesPartsIntoTheWholeList_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("perPart");
    /// The parts keep less than three quarters of the list's bytes in memory: unpacked they would keep more
    /// than the list, with where their references stand.
    QTest::addColumn<bool>("keptSmall");

    QTest::newRow("no record") << 0 << 4 << false;
    QTest::newRow("one part") << 3 << 4 << false;
    QTest::newRow("a part of one") << 5 << 1 << false;
    // Past 64 and 8,192 texts and classes, a number takes two and three bytes where it counts on.
    QTest::newRow("long parts") << 9000 << 700 << true;
    QTest::newRow("many parts") << 9000 << 7 << false;
    QTest::newRow("parts as a list keeps them") << 9000 << 256 << true;
}

/// Each part refers to the texts and classes that it wrote itself, and the whole reads back as the list.
void TestCodec::splicesPartsIntoTheWholeList()
{
    QFETCH(int, records);
    QFETCH(int, perPart);
    QFETCH(bool, keptSmall);

    std::vector<std::shared_ptr<Visit>> visits;
    for (int i = 0; i < records; ++i) {
        auto &visit = *visits.emplace_back(std::make_shared<Visit>());
        visit.key = i;
        visit.date = Instant::fromMSecsSinceEpoch(i);
        visit.setNote(i % 3 ? u"same"_s : u"note %1"_s.arg(i));
        visit.pair = std::make_shared<Pair>(Pair{i % 5, u"same"_s});
        visit.pairs = {std::make_shared<Pair>(Pair{i, u"p%1"_s.arg(i % 11)})};
    }
    amf::ListParts parts;
    for (std::size_t first = 0; first < visits.size(); first += std::size_t(perPart)) {
        const std::size_t count = std::min(std::size_t(perPart), visits.size() - first);
        parts.push_back(amf::encodePart(std::span<const std::shared_ptr<Visit>>(&visits[first], count)));
    }

    const auto read = amf::decode<std::vector<std::shared_ptr<Visit>>>(amf::splice(parts));
    QVERIFY2(read, qPrintable(read.error()));
    const QByteArray whole = amf::encode(visits);
    QCOMPARE(amf::encode(*read), whole);
    if (keptSmall) {
        std::size_t kept = 0;
        for (const auto &part : parts)
            kept += part->memory();
        QCOMPARE_LT(kept, std::size_t(whole.size()) / 4 * 3);
    }

    // A piece that the disk refuses ends the splice.
    int pieces = 0;
    QVERIFY(!amf::splice(parts, [&](QByteArrayView) { return ++pieces > 1; }));
    QCOMPARE(pieces, 1);

    // Beyond what a reader takes by reference, the list must be encoded whole.
    auto beyond = std::make_shared<amf::ListPart>();
    beyond->referredMemory = amf::largestReferredMemory + 1;
    QVERIFY(amf::splice({beyond}).isNull());

    // A part that cannot be inflated leaves no list, rather than one cut short.
    if (!parts.empty()) {
        auto damaged = std::make_shared<amf::ListPart>(*parts.back());
        damaged->packed.chop(1);
        parts.back() = damaged;
        QVERIFY(amf::splice(parts).isNull());
    }
}

void TestCodec::packsAndUnpacks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("repeats"); ///< It packs to less than three quarters.
    QByteArray mixed;
    for (int i = 0; i < 40000; ++i)
        mixed += QByteArray::number(i % 700) + (i % 3 ? "Rind" : "Schwein");
    QByteArray noise(70000, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char(quint32(i) * 2654435761u >> 24);

    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("shorter than a run") << QByteArray("abc") << false;
    // A run that repeats bytes of its own, and counts that go on past fifteen and past 255 bytes.
    QTest::newRow("one byte over and over") << QByteArray(1000, 'a') << true;
    QTest::newRow("a long stretch without a run, then a long run")
        << noise.first(600) + noise.first(600) << true;
    QTest::newRow("repeats farther back than a run reaches") << noise + noise.first(100) << false;
    QTest::newRow("records") << mixed << true;
}

/// What is packed unpacks to exactly its bytes; packed bytes that are cut short, longer or shorter than
/// they say, or point before their start unpack to nothing.
void TestCodec::packsAndUnpacks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, repeats);
    const QByteArray packed = amf::pack(bytes);
    QByteArray unpacked(bytes.size() + 1, '\0');
    QVERIFY(amf::unpackInto(packed, unpacked.data(), bytes.size()));
    QCOMPARE(unpacked.first(bytes.size()), bytes);
    if (repeats)
        QCOMPARE_LT(packed.size(), bytes.size() / 4 * 3);

    QVERIFY(!amf::unpackInto(packed, unpacked.data(), bytes.size() + 1));
    if (!bytes.isEmpty())
        QVERIFY(!amf::unpackInto(packed, unpacked.data(), bytes.size() - 1));
    for (qsizetype cut = 0; cut < packed.size(); cut += std::max<qsizetype>(1, packed.size() / 50))
        QVERIFY(!amf::unpackInto(packed.first(cut), unpacked.data(), bytes.size()));
    // A run that reaches back before the first byte.
    QVERIFY(!amf::unpackInto(QByteArray("\x10"
                                        "a"
                                        "\x05\x00"
                                        "\x00",
                                        5),
                             unpacked.data(), 5));
}

QTEST_GUILESS_MAIN(TestCodec)
#include "tst_Codec.moc"
