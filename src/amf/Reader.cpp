#include "amf/Reader.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace amf {

namespace {

constexpr int maximumDepth = 64;
/// What the slots of built texts may keep alive of texts that nothing else holds, in bytes of the heap.
constexpr std::size_t unheldTextBytes = 4 << 20;
/// How many texts the table keeps built for references at most, each in the slot of its number: a text
/// written out shortly before is found as it was built, and one further back is built anew unless it is
/// short and equal to one that the shared slots keep (sharedText()).
constexpr std::size_t builtTextSlots = std::size_t(1) << 16;
constexpr double latestDate = 8.64e15; // The range of an ECMAScript date, in milliseconds.

std::size_t budgetFor(std::size_t inputSize)
{
    constexpr quint64 mebibyte = 1 << 20;
    return std::min(16 * mebibyte + 64 * quint64(inputSize), 1024 * mebibyte);
}

/// So many slots for an input of so many bytes: a small answer needs no table of thousands.
std::size_t slotsFor(qsizetype inputSize, std::size_t most)
{
    const auto wanted = std::bit_ceil(std::size_t(std::max<qsizetype>(inputSize, 1)) / 64 + 1);
    return std::clamp<std::size_t>(wanted, 64, most);
}

bool isPlain(quint8 marker)
{
    return Marker{marker} <= Marker::String;
}

/// An externalizable class whose whole content is one value.
bool isWrapper(const QString &className)
{
    return className == "flex.messaging.io.ArrayCollection"_L1
        || className == "flex.messaging.io.ObjectProxy"_L1;
}

} // namespace

const QString &cutText()
{
    static const QString text = u"(Text von mehr als %1 MiB ausgelassen)"_s.arg(largestText >> 20);
    return text;
}

QString withinBytes(const QString &text, qsizetype most)
{
    // No character takes more than 3 bytes of UTF-8 for each of its UTF-16 units.
    if (text.size() <= most / 3)
        return text;
    qsizetype bytes = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        const bool isPair =
            QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype length = isPair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes + length > most)
            return text.first(at);
        bytes += length;
        at += isPair;
    }
    return text;
}

Reader::Compound::Compound(Reader &reader, References references)
    : m_reader(reader)
    , m_outerDepth(reader.m_depth)
{
    do {
        // A value that contains itself ends here too.
        if (++reader.m_depth > maximumDepth)
            reader.m_input.fail("Values are nested too deeply");
        reader.spend(1);
        traits = nullptr;

        const Place start = reader.place();
        marker = reader.readMarker();
        if (marker <= Marker::Null)
            break;
        if (marker <= Marker::String)
            reader.m_input.fail("A plain value stands where a list, an object or a date belongs");

        const quint32 header = reader.m_input.u29();
        length = header >> 1;
        if (header & Flag::Inline) {
            if (reader.m_objectCount++ == reader.m_objects.size())
                reader.addObject(start);
            if (marker == Marker::Object)
                traits = &reader.readTraits(header);
            if (traits && traits->wrapper)
                continue;
            return;
        }

        if (length >= reader.m_objectCount)
            reader.m_input.fail("A reference names no object");
        if (references == References::Pass)
            break;
        if (!m_return) {
            m_return = reader.place();
            ++reader.m_rereading;
        }
        reader.goTo(reader.placeOf(length));
    } while (true);
    marker = Marker::Null;
}

Reader::Compound::~Compound()
{
    m_reader.m_depth = m_outerDepth;
    if (m_return) {
        m_reader.goTo(*m_return);
        --m_reader.m_rereading;
    }
}

Reader::Reader(Input &input)
    : m_input(input)
    , m_budget(budgetFor(input.remaining()))
{
    // The table keeps its places in 32 bits; any file or answer that the app takes is far shorter.
    if (input.position() + input.remaining() > std::numeric_limits<quint32>::max())
        input.refuseAsTooLarge("The data is longer than a reader takes", Error::Kind::BeyondMemory);
}

bool Reader::readBool()
{
    const Marker marker = readMarker();
    if (marker != Marker::True && marker != Marker::False)
        m_input.fail("Expected true or false");
    return marker == Marker::True;
}

double Reader::readNumber()
{
    const Marker marker = readMarker();
    if (marker == Marker::Integer)
        return qint32(m_input.u29() << 3) >> 3; // Extends the sign of 29 bits.
    if (marker != Marker::Double)
        m_input.fail("Expected a number");
    return m_input.bigEndian<double>();
}

int Reader::readInt()
{
    using Limits = std::numeric_limits<int>;
    const double number = readNumber();
    return std::isnan(number) ? 0 : int(std::clamp<double>(number, Limits::min(), Limits::max()));
}

int Reader::readIntKey()
{
    using Limits = std::numeric_limits<int>;
    const double number = readNumber();
    const bool isInt = number >= Limits::min() && number <= Limits::max() && double(int(number)) == number;
    return isInt ? int(number) : notAnIntKey;
}

QString Reader::readString()
{
    if (readMarker() != Marker::String)
        m_input.fail("Expected a text");
    bool referred = false;
    const QString &text = readText(&referred);
    // What it costs where it stands again is what a later step pays that copies it there: a search index, a
    // joined line or an alert. A text that was not built costs what stands in its place.
    if (referred)
        chargeReferred(ReferredMemory::ofText(text.size()));
    return text;
}

void Reader::chargeReferred(std::size_t bytes)
{
    if (!m_referred.charge(bytes))
        m_input.refuseAsTooLarge(
            u"The references stand for more than %1 MiB"_s.arg(largestReferredMemory >> 20),
            Error::Kind::BeyondReferredMemory);
}

void Reader::chargeTables(std::size_t bytes)
{
    if (bytes > largestReaderTables - m_tablesTake)
        m_input.refuseAsTooLarge(
            u"The reader's tables would take more than %1 MiB"_s.arg(largestReaderTables >> 20),
            Error::Kind::BeyondTables);
    m_tablesTake += bytes;
}

const QString &Reader::chargedText(const QString &text)
{
    chargeTables(textBlockOf(text.size()));
    return text;
}

std::optional<qint64> Reader::readDate()
{
    const Compound date(*this);
    if (date.marker != Marker::Date)
        m_input.fail("Expected a date");
    return readMilliseconds();
}

void Reader::readList(std::size_t elementSize, const std::function<void()> &readElement)
{
    const Compound list(*this);
    if (list.marker != Marker::Array && list.marker != Marker::ObjectVector)
        m_input.fail("Expected a list");
    for (std::size_t count = beginElements(list, elementSize); count > 0; --count)
        readElement();
}

void Reader::readRecord(const Schema &schema, void *record)
{
    const Compound object(*this);
    if (object.marker != Marker::Object)
        m_input.fail("Expected an object");

    std::bitset<Schema::maximumFields> wasRead;
    const auto readField = [&](int index) {
        if (skipNull())
            return;
        const Field *field = index < 0 ? nullptr : &schema.fields[index];
        if (!field || (field->aliasOf >= 0 && wasRead[field->aliasOf]))
            return skipValue();
        field->read(*this, static_cast<char *>(record) + field->offset);
        wasRead.set(index);
    };

    // Here, past a reference, so that a record read again is charged to what the reference stands for.
    spend(schema.recordSize + object.traits->sealedNames.size());
    for (const int index : planFor(*object.traits, schema))
        readField(index);
    while (object.traits->dynamic) {
        const QString &name = readText();
        if (name.isEmpty())
            break;
        spend(schema.fields.size());
        readField(schema.indexOf(name));
    }
}

Value Reader::readValue()
{
    spend(sizeof(Member));
    return isPlain(m_input.peek()) ? readPlainValue() : readContent(Compound(*this));
}

void Reader::skipValue()
{
    spend(1);
    const Marker marker{m_input.peek()};
    if (marker == Marker::String) {
        m_input.byte();
        readTextNumber(); // Held by nothing, so it is not built.
    } else if (isPlain(quint8(marker))) {
        readPlainValue();
    } else {
        skipContent(Compound(*this, Compound::References::Pass));
    }
}

Value Reader::readPlainValue()
{
    if (skipNull())
        return {};
    const Marker marker{m_input.peek()};
    if (marker == Marker::String)
        return readString();
    if (marker == Marker::False || marker == Marker::True)
        return readBool();
    return readNumber();
}

Marker Reader::readMarker()
{
    const Marker marker{m_input.byte()};
    if (marker > Marker::Dictionary)
        m_input.fail("Unknown kind of value");
    return marker;
}

const QString &Reader::readText(bool *referred)
{
    static const QString empty;
    const std::optional<quint32> number = readTextNumber(referred);
    return number ? textOf(*number) : empty;
}

std::optional<quint32> Reader::readTextNumber(bool *referred)
{
    const quint32 header = m_input.u29();
    if (header == Flag::Inline)
        return std::nullopt;

    if (!(header & Flag::Inline)) {
        if (header >> 1 >= m_stringCount)
            m_input.fail("A reference names no text");
        if (referred)
            *referred = true;
        return header >> 1;
    }

    const quint32 length = header >> 1;
    const auto position = quint32(m_input.position());
    m_input.require(length);
    m_input.seek(position + qsizetype(length));
    if (referred)
        *referred = m_stringCount < m_strings.size();
    if (m_stringCount == m_strings.size()) {
        const bool isTooLong = length > largestText;
        m_hasCutTexts |= isTooLong;
        spend(sizeof(QString) + (isTooLong ? 0 : textBlockOf(length)));
        chargeTables(m_strings.growthOfNext());
        m_strings.push_back({position, length});
    }
    return m_stringCount++;
}

QByteArrayView Reader::bytesOf(TextPlace place)
{
    const qsizetype here = m_input.position();
    m_input.seek(place.position);
    const QByteArrayView utf8 = m_input.bytes(place.length);
    m_input.seek(here);
    return utf8;
}

// A text that only its slot holds belonged to values that the caller has dropped, or replaced by equal ones
// of its own: it goes, and is built again if a reference names it. So what a caller drops as it reads takes
// its short texts along too. Called only where no built text is lent out.
void Reader::releaseUnheldTexts()
{
    for (BuiltText &built : m_built) {
        if (!built.text.isNull() && built.text.isDetached())
            built = {};
    }
    m_builtSinceRelease = 0;
}

// Records dropped as they are read, such as those beyond the device's budget, would otherwise leave their
// texts in the slots until others took them: a few thousand long ones would hold twice the answer's bytes.
// A release looks through all slots, so it comes only once the texts built since take a few MiB.
bool Reader::releasesBefore(qsizetype units)
{
    m_builtSinceRelease += textBlockOf(units);
    return m_builtSinceRelease > unheldTextBytes;
}

QString Reader::sharedText(QByteArrayView utf8)
{
    if (utf8.size() > longestSharedText)
        return builtText(utf8);
    if (m_shared.empty()) {
        const std::size_t count = slotsFor(m_input.remaining(), sharedTextSlots);
        chargeTables(heapBlockOf(count * sizeof(SharedText)) + count * textBlockOf(longestSharedText));
        m_shared.resize(count);
    }
    const std::size_t index = qHash(utf8) & (m_shared.size() - 1);
    SharedText &slot = m_shared[index];
    if (slot.utf8.size() == utf8.size()
        && std::memcmp(slot.utf8.data(), utf8.data(), std::size_t(utf8.size())) == 0) {
        slot.isShared = true;
        return slot.text;
    }
    // A text that has repeated keeps its slot against one that may never, until it misses a repeat itself.
    if (std::exchange(slot.isShared, false))
        return builtText(utf8);
    slot = {utf8, builtText(utf8)};
    noteKept(Kept::Shared, index, slot.text);
    return slot.text;
}

// The long text read last is kept, so that the records that refer to it one after the other share it.
const QString &Reader::textOf(quint32 index)
{
    const TextPlace place = m_strings[index];
    if (place.length > largestText)
        return cutText();
    if (place.length > largestHeldText) {
        if (index != m_rebuiltIndex) {
            if (const std::size_t block = textBlockOf(place.length); block > m_rebuiltTakes) {
                chargeTables(block - m_rebuiltTakes);
                m_rebuiltTakes = block;
            }
            m_rebuilt = builtText(bytesOf(place));
            m_rebuiltIndex = index;
            noteKept(Kept::Rebuilt, 0, m_rebuilt);
        }
        return m_rebuilt;
    }
    if (m_built.empty()) {
        const std::size_t count = slotsFor(m_input.position() + m_input.remaining(), builtTextSlots);
        chargeTables(heapBlockOf(count * sizeof(BuiltText)) + unheldTextBytes + textBlockOf(largestHeldText));
        m_built.resize(count);
    }
    const std::size_t slot = index & (m_built.size() - 1);
    BuiltText &built = m_built[slot];
    if (built.index != index || built.text.isNull()) {
        if (releasesBefore(place.length))
            releaseUnheldTexts();
        built = {index, sharedText(bytesOf(place))};
        noteKept(Kept::Built, slot, built.text);
    }
    return built.text;
}

QString Reader::builtText(QByteArrayView utf8)
{
    QString text = QString::fromUtf8(utf8);
    if (m_inElement && !text.isEmpty()) {
        // The note keeps the text's block alive until it is let go of.
        chargeElement(sizeof(BuiltTexts::Built) + textBlockOf(text.size()));
        m_elementTexts.m_built.push_back({text});
        m_elementTexts.m_sorted = false;
    }
    return text;
}

void Reader::noteKept(Kept table, std::size_t slot, const QString &text)
{
    if (m_inElement && !text.isEmpty()) {
        chargeElement(sizeof(KeptText));
        m_keptForElement.push_back({table, slot, text.constData()});
    }
}

// What an element builds and lets go of, as a member read again and again, need not stay noted to its end.
void Reader::chargeElement(std::size_t bytes)
{
    if (m_elementTake + bytes > m_pruneAt)
        pruneElement();
    chargeTables(bytes);
    m_elementTake += bytes;
}

void Reader::pruneElement()
{
    std::erase_if(m_keptForElement, [this](const KeptText &kept) {
        switch (kept.table) {
        case Kept::Built:
            return m_built[kept.slot].text.constData() != kept.letters;
        case Kept::Shared:
            return m_shared[kept.slot].text.constData() != kept.letters;
        case Kept::Rebuilt:
            return m_rebuilt.constData() != kept.letters;
        }
        return false;
    });
    std::erase_if(m_elementTexts.m_built,
                  [](const BuiltTexts::Built &built) { return built.text.isDetached(); });
    std::size_t take = m_keptForElement.size() * sizeof(KeptText);
    for (const BuiltTexts::Built &built : m_elementTexts.m_built)
        take += sizeof(built) + textBlockOf(built.text.size());
    m_tablesTake -= m_elementTake - take;
    m_elementTake = take;
    m_pruneAt = std::max<std::size_t>(2 * take, 64 << 10);
}

BuiltTexts &Reader::beginElement()
{
    if (!std::exchange(m_readsElements, true)) {
        std::fill(m_built.begin(), m_built.end(), BuiltText{});
        std::fill(m_shared.begin(), m_shared.end(), SharedText{});
        m_rebuilt = {};
        m_rebuiltIndex = std::numeric_limits<quint32>::max();
    }
    m_inElement = true;
    return m_elementTexts;
}

// A text built for the element that it did not claim is held by the tables alone, or by what the caller
// dropped: it goes from them, so that an element that refers to it later builds it anew and pays for it.
void Reader::endElement()
{
    for (const KeptText &kept : m_keptForElement) {
        if (!m_elementTexts.isUnclaimed(kept.letters))
            continue;
        switch (kept.table) {
        case Kept::Built:
            if (m_built[kept.slot].text.constData() == kept.letters)
                m_built[kept.slot] = {};
            break;
        case Kept::Shared:
            if (m_shared[kept.slot].text.constData() == kept.letters)
                m_shared[kept.slot] = {};
            break;
        case Kept::Rebuilt:
            if (m_rebuilt.constData() == kept.letters) {
                m_rebuilt = {};
                m_rebuiltIndex = std::numeric_limits<quint32>::max();
            }
            break;
        }
    }
    m_keptForElement.clear();
    m_elementTexts.m_built.clear();
    m_elementTexts.m_sorted = true;
    m_tablesTake -= std::exchange(m_elementTake, 0);
    m_pruneAt = 64 << 10;
    m_inElement = false;
}

BuiltTexts::Built *BuiltTexts::find(const void *letters)
{
    if (!std::exchange(m_sorted, true))
        std::sort(m_built.begin(), m_built.end(),
                  [](const Built &a, const Built &b) { return std::less<>()(lettersOf(a), lettersOf(b)); });
    const auto found =
        std::lower_bound(m_built.begin(), m_built.end(), letters,
                         [](const Built &a, const void *b) { return std::less<>()(lettersOf(a), b); });
    return found != m_built.end() && lettersOf(*found) == letters ? &*found : nullptr;
}

bool BuiltTexts::claim(const QString &text)
{
    if (text.isEmpty())
        return false;
    Built *built = find(text.constData());
    return built && !std::exchange(built->claimed, true);
}

Reader::Traits &Reader::readTraits(quint32 header)
{
    if (!(header & Flag::InlineTraits)) {
        if (header >> 2 >= m_traitsCount)
            m_input.fail("A reference names no class");
        return m_traits[header >> 2];
    }

    Traits traits{.className = chargedText(readText())};
    if (header & Flag::Externalizable) {
        traits.wrapper = isWrapper(traits.className);
        if (!traits.wrapper)
            m_input.fail(u"Unknown externalizable class "_s + traits.className.left(100));
    } else {
        traits.dynamic = header & Flag::Dynamic;
        const quint32 count = header >> 4;
        m_input.require(count);
        spend(count * sizeof(QString));
        chargeTables(heapBlockOf(count * sizeof(QString)));
        for (quint32 i = 0; i < count; ++i)
            traits.sealedNames.push_back(chargedText(readText()));
    }

    if (m_traitsCount == m_traits.size()) {
        spend(sizeof(Traits));
        // A deque keeps a few in a block of its own, and each entry's share of it is no more than this.
        chargeTables(heapBlockOf(sizeof(Traits)));
        m_traits.push_back(std::move(traits));
    }
    return m_traits[m_traitsCount++];
}

const std::vector<int> &Reader::planFor(Traits &traits, const Schema &schema)
{
    const auto found = traits.plans.find(&schema);
    if (found != traits.plans.end())
        return found->second;
    // A node of the tree: three links, its colour, and the entry, with the plan beside it.
    using Entry = decltype(traits.plans)::value_type;
    chargeTables(heapBlockOf(4 * sizeof(void *) + sizeof(Entry))
                 + heapBlockOf(traits.sealedNames.size() * sizeof(int)));
    const auto [entry, isNew] = traits.plans.try_emplace(&schema);
    if (isNew) {
        if (!schema.accepts(traits.className))
            m_input.fail(u"Expected %1, not %2"_s.arg(schema.className, traits.className.left(100)));
        for (const QString &name : traits.sealedNames)
            entry->second.push_back(schema.indexOf(name));
    }
    return entry->second;
}

/// Passes what stands between the length of an array, a vector or a dictionary and its elements.
std::size_t Reader::beginElements(const Compound &list, std::size_t elementSize)
{
    if (list.marker == Marker::Array)
        skipNamedValues();
    else
        m_input.byte(); // Whether the length is fixed, or the keys are weak.
    if (list.marker == Marker::ObjectVector)
        readText(); // The class of the elements.

    m_input.require(list.length);
    spend(list.length * elementSize);
    return list.length;
}

void Reader::skipNamedValues()
{
    while (!readText().isEmpty())
        skipValue();
}

void Reader::skipContent(const Compound &value)
{
    const auto skipValues = [this](std::size_t count) {
        for (; count > 0; --count)
            skipValue();
    };

    switch (value.marker) {
    case Marker::Object:
        skipValues(value.traits->sealedNames.size());
        if (value.traits->dynamic)
            skipNamedValues();
        break;
    case Marker::Array:
    case Marker::ObjectVector:
        skipValues(beginElements(value, 1));
        break;
    case Marker::Dictionary:
        skipValues(2 * beginElements(value, 1));
        break;
    default:
        readContent(value);
    }
}

std::optional<qint64> Reader::readMilliseconds()
{
    const auto msecs = m_input.bigEndian<double>();
    return std::abs(msecs) <= latestDate ? std::optional(qint64(msecs)) : std::nullopt;
}

Value Reader::readContent(const Compound &value)
{
    switch (value.marker) {
    case Marker::Null:
        return {};
    case Marker::Date: {
        const auto msecs = readMilliseconds();
        return msecs ? Value(Date{*msecs}) : Value();
    }
    case Marker::XmlDocument:
    case Marker::Xml: {
        const QByteArrayView utf8 = m_input.bytes(value.length);
        if (utf8.size() > largestText) {
            m_hasCutTexts = true;
            return cutText();
        }
        spend(ReferredMemory::ofText(value.length)); // At every reading, as it is one of the objects.
        return QString::fromUtf8(utf8);
    }
    case Marker::ByteArray:
        spend(value.length);
        return m_input.bytes(value.length).toByteArray();
    case Marker::Object:
        return readObject(*value.traits);
    default:
        return readElements(value);
    }
}

Array Reader::readElements(const Compound &list)
{
    Array elements;
    for (std::size_t count = beginElements(list, sizeof(Value)); count > 0; --count)
        elements.push_back(readElement(list.marker));
    return elements;
}

Value Reader::readElement(Marker list)
{
    switch (list) {
    case Marker::IntVector:
        return m_input.bigEndian<qint32>();
    case Marker::UintVector:
        return double(m_input.bigEndian<quint32>());
    case Marker::DoubleVector:
        return m_input.bigEndian<double>();
    case Marker::Dictionary: {
        Array pair(2);
        for (Value &value : pair)
            value = readValue();
        return pair;
    }
    default:
        return readValue();
    }
}

Object Reader::readObject(const Traits &traits)
{
    Object object{traits.className};
    for (const QString &name : traits.sealedNames)
        object.members.push_back({name, readValue()});
    while (traits.dynamic) {
        // A copy, as reading the value may build another text in the slot of this one.
        QString name = readText();
        if (name.isEmpty())
            break;
        Value value = readValue();
        object.members.push_back({std::move(name), std::move(value)});
    }
    return object;
}

void Reader::addObject(const Place &start)
{
    const std::size_t changes = m_traitsFrom.size();
    if (start.traits != (changes == 0 ? 0 : m_traitsFrom[changes - 1].second)) {
        chargeTables(m_traitsFrom.growthOfNext());
        m_traitsFrom.push_back({start.objects, start.traits});
    }
    chargeTables(m_objects.growthOfNext());
    m_objects.push_back({quint32(start.position), start.strings});
}

Reader::Place Reader::placeOf(quint32 object) const
{
    // The last change at or before the object.
    std::size_t after = 0;
    for (std::size_t count = m_traitsFrom.size(); count > 0;) {
        const std::size_t half = count / 2;
        if (m_traitsFrom[after + half].first <= object) {
            after += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    const quint32 traits = after == 0 ? 0 : m_traitsFrom[after - 1].second;
    return {m_objects[object].position, m_objects[object].strings, traits, object};
}

void Reader::goTo(const Place &place)
{
    m_input.seek(place.position);
    m_stringCount = place.strings;
    m_traitsCount = place.traits;
    m_objectCount = place.objects;
}

} // namespace amf
