#pragma once

#include "amf/Format.h"
#include "amf/Input.h"
#include "amf/Schema.h"
#include "amf/Value.h"

#include <concepts>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>

namespace amf {

/// What an int key field holds when the number sent for it is no whole int (NaN, a fraction, too large):
/// a value that no key check takes, where cutting and clamping would make it another record's key.
inline constexpr int notAnIntKey = std::numeric_limits<int>::min();

/// The longest text that a value may hold, in bytes of UTF-8: a million letters, far above anything that is
/// typed into a field.
inline constexpr qsizetype largestText = 1 << 20;

/// The longest text that the reader holds in its table for the references to it; a longer one is built anew
/// at each. The address that each patient copies from its customer is far shorter.
inline constexpr qsizetype largestHeldText = 64 << 10;

/// The longest text, in bytes of UTF-8, that a reader shares with an equal one read before it which the table
/// of references no longer reaches, as in another part of a list. Types, units, articles' names and towns
/// repeat across a large list, and each copy would cost the heap a block of its own.
inline constexpr qsizetype longestSharedText = 96;

/// How many such texts a reader keeps at most, each in the slot of its hash: one met again after others took
/// its slot is built anew, so a list whose texts are all distinct costs no more than without them. The table
/// and the texts it keeps alive take at most 4 MB while a value is read.
inline constexpr std::size_t sharedTextSlots = 16384;

/// What a longer text is read as, without being built: a record that holds it cannot be kept, and
/// holdsCutText() finds it. Where it is shown, it says what happened.
const QString &cutText();

/// Whether the text is the one that stands for a longer one. Only a copy of cutText() is; no text read or
/// typed ever equals it in this sense.
inline bool isCutText(const QString &text)
{
    return text.isSharedWith(cutText());
}

/// A field type of records that holds a text as a QString would, in less room, and is made from one. It
/// travels, is looked through for a cut text and is charged as the QString that it holds.
template <class T>
concept HeldText = requires(const T &field, QString text)
{
    {
        field.text()
        } -> std::same_as<const QString &>;
    T(std::move(text));
};

/// The text, or its longest start that takes no more than so many bytes of UTF-8.
QString withinBytes(const QString &text, qsizetype bytes);

/// Entries that keep their places as more come, in blocks of a fixed count, so that what they take is known
/// to the byte: each block's heap block and its pointer.
template <class T>
class ReaderTable
{
public:
    static constexpr std::size_t perBlock = 1024;
    /// What a block of entries takes, with its pointer and the room that the list of pointers doubles into.
    static constexpr std::size_t blockBytes =
        heapBlockOf(perBlock * sizeof(T)) + 2 * sizeof(std::unique_ptr<T[]>);

    std::size_t size() const { return m_size; }
    T &operator[](std::size_t index) { return m_blocks[index / perBlock][index % perBlock]; }
    const T &operator[](std::size_t index) const { return m_blocks[index / perBlock][index % perBlock]; }
    /// What the next entry adds to what the table takes.
    std::size_t growthOfNext() const { return m_size % perBlock == 0 ? blockBytes : 0; }
    void push_back(T entry)
    {
        if (m_size % perBlock == 0)
            m_blocks.push_back(std::make_unique_for_overwrite<T[]>(perBlock));
        (*this)[m_size++] = std::move(entry);
    }

private:
    std::vector<std::unique_ptr<T[]>> m_blocks;
    std::size_t m_size = 0;
};

/// The texts that a reader has built anew for the element of a list that it has just read (see
/// Reader::beginElement()), so that whoever keeps the element is charged once for the heap block of each that
/// it holds, and those that nobody claims go as the element is done with.
class BuiltTexts
{
public:
    /// True once for a text whose block the reader built for this element, the first time it is asked; false
    /// for one built before, which an element kept earlier holds and paid for, and for a text built nowhere.
    bool claim(const QString &text);
    /// The element was not kept after all: what it claimed is nobody's.
    void forgetClaims()
    {
        for (Built &built : m_built)
            built.claimed = false;
    }

private:
    friend class Reader;

    /// A copy, so that the block is not given back and its place taken by another while the element is read.
    struct Built
    {
        QString text;
        bool claimed = false;
    };
    static const void *lettersOf(const Built &built) { return built.text.constData(); }
    Built *find(const void *letters);
    bool isUnclaimed(const void *letters)
    {
        const Built *built = find(letters);
        return built && !built->claimed;
    }

    std::vector<Built> m_built;
    bool m_sorted = true;
};

/// Reads one AMF 3 value, and throws an Error for bytes that are damaged or hold another kind of value.
///
/// An object reference is followed by reading its target again, as whatever the caller now asks for. So
/// the object table holds only positions, a skipped value costs no memory, and results share nothing but
/// text. A budget in proportion to the input bounds the memory and the time that any bytes can demand, and
/// whatever stands by reference, a text referred back to or all that is built where an object, a list, XML
/// or a byte array is read again, is charged as well to one ReferredMemory (`largestReferredMemory`). What
/// the reader's own tables take is charged, as they grow, at what each entry takes, within
/// `largestReaderTables`. Bytes beyond any of them are refused as too large.
class Reader
{
public:
    explicit Reader(Input &input);

    /// Takes the next value if it is null or undefined.
    bool skipNull()
    {
        if (Marker{m_input.peek()} > Marker::Null)
            return false;
        m_input.byte();
        return true;
    }

    bool readBool();
    double readNumber();
    int readInt(); ///< Cuts toward zero and clamps; NaN is 0.
    /// A key must be found again by its value: any number that is no whole int is `notAnIntKey`.
    int readIntKey();
    QString readString();
    std::optional<qint64> readDate(); ///< Milliseconds since the epoch; none for an invalid date.

    /// Calls readElement, which must read one value, for each element of a list.
    void readList(std::size_t elementSize, const std::function<void()> &readElement);

    /// A property that is null or absent leaves its field alone; an unknown one is skipped.
    void readRecord(const Schema &schema, void *record);

    Value readValue();
    void skipValue();

    /// What a value read whole may build at most (largestWholeAnswer), below the budget in proportion to the
    /// input.
    void boundToWhole()
    {
        m_budget = std::min(m_budget, largestWholeAnswer);
        m_boundToWhole = true;
    }

    /// Accounts for memory that the caller is about to allocate. Where a reference is read again, it is
    /// memory that the reference stands for.
    void spend(std::size_t bytes)
    {
        if (bytes > m_budget)
            m_input.refuseAsTooLarge("The data expands beyond reason",
                                     m_boundToWhole ? Error::Kind::BeyondWholeAnswer
                                                    : Error::Kind::BeyondMemory);
        m_budget -= bytes;
        if (m_rereading > 0)
            chargeReferred(bytes);
    }

    /// What the reader's tables take now, charged as they grew: the places of the texts and objects, the
    /// classes, and the slots of texts with what only they may keep alive. They never shrink while it reads.
    std::size_t tablesTake() const { return m_tablesTake; }
    std::size_t textsInTable() const { return m_strings.size(); }
    std::size_t objectsInTable() const { return m_objects.size(); }

    /// Where a text of the table stands in the input, with its length in bytes of UTF-8: all that the table
    /// keeps of each text that the input writes out. A text that records hold is in a slot of its own.
    struct TextPlace
    {
        quint32 position;
        quint32 length;
    };

    /// Where an object of the table starts, with the number of texts there. Its own number is its index in
    /// the table, and the number of classes there is in m_traitsFrom: a list of many records, whose dates
    /// are objects too, makes the table the longest of the reader's, and it holds for each object no more
    /// than is needed to read it again.
    struct ObjectPlace
    {
        quint32 position;
        quint32 strings;
    };

    /// Reading an element of a list that is sifted as it is read (see Sifted): from here on, a text that the
    /// reader builds is noted for the element (BuiltTexts), and endElement() lets go of those that nobody
    /// claimed. A text built before the first element is let go of here, so that every block that a kept
    /// element holds is claimed by one of them: no element finds a text built for one that was not kept, or
    /// for no element at all, without paying for it.
    BuiltTexts &beginElement();
    void endElement();

    /// Whether this reader has read a text as cutText(). Only then need the records that it gave be looked
    /// through for one; a Result tells it for the value that it holds.
    bool hasCutTexts() const { return m_hasCutTexts; }

private:
    struct Traits
    {
        QString className;
        std::vector<QString> sealedNames;
        bool dynamic = false;
        bool wrapper = false;
        std::map<const Schema *, std::vector<int>> plans; ///< The field index for each sealed member.
    };

    /// A position in the input, with the number of entries that each table has there.
    struct Place
    {
        qsizetype position = 0;
        quint32 strings = 0;
        quint32 traits = 0;
        quint32 objects = 0;
    };

    class Compound;

    /// A text built for the table's entry of that number, in the slot of its number, so that the references
    /// to a text read shortly before find it as it was built: a text that records hold stays one. A long
    /// one is built anew wherever it is read, so that it lives only as long as what holds it: a record that
    /// the caller drops takes its texts along. A short one is kept for the references to it until nothing
    /// else holds it (releaseUnheldTexts()) or a later text takes its slot.
    struct BuiltText
    {
        quint32 index = std::numeric_limits<quint32>::max();
        QString text;
    };

    /// A short text equal to these bytes read before, or a new one, which takes the slot of its hash.
    QString sharedText(QByteArrayView utf8);
    /// A text built from these bytes, noted for the element being read.
    QString builtText(QByteArrayView utf8);
    /// Where a text noted for the element is kept for later references: which table, and the slot there.
    enum class Kept : quint8 { Built, Shared, Rebuilt };
    void noteKept(Kept table, std::size_t slot, const QString &text);
    /// Accounts for what noting a text for the element takes (m_elementTake), against largestReaderTables,
    /// and lets go of the notes of texts that nothing else holds once they have doubled.
    void chargeElement(std::size_t bytes);
    void pruneElement();
    /// Reads a text's header, and enters a text written out in the table: the text's number there, none for
    /// the empty text. Tells whether it was referred to, directly or by an object that is read again.
    std::optional<quint32> readTextNumber(bool *referred = nullptr);
    Value readPlainValue();
    Marker readMarker();
    /// Tells whether the text was referred to, directly or by an object that is read again.
    const QString &readText(bool *referred = nullptr);
    const QString &textOf(quint32 index);
    QByteArrayView bytesOf(TextPlace place);
    void releaseUnheldTexts();
    /// Whether the table is to let go of what only it holds before a text of so many bytes is built.
    bool releasesBefore(qsizetype bytes);
    void chargeReferred(std::size_t bytes);
    /// Accounts for what a table is about to take more, against largestReaderTables.
    void chargeTables(std::size_t bytes);
    /// Charges a text that a table keeps of its own, such as the name of a class.
    const QString &chargedText(const QString &text);
    Traits &readTraits(quint32 header);
    const std::vector<int> &planFor(Traits &traits, const Schema &schema);
    std::size_t beginElements(const Compound &list, std::size_t elementSize);
    void skipNamedValues();
    void skipContent(const Compound &value);
    std::optional<qint64> readMilliseconds();
    Value readContent(const Compound &value);
    Array readElements(const Compound &list);
    Value readElement(Marker list);
    Object readObject(const Traits &traits);

    Place place() const { return {m_input.position(), m_stringCount, m_traitsCount, m_objectCount}; }
    void goTo(const Place &place);
    void addObject(const Place &start);
    Place placeOf(quint32 object) const;

    Input &m_input;
    std::size_t m_budget;
    ReferredMemory m_referred;
    int m_depth = 0;
    int m_rereading = 0; ///< How many references are being read again where the input now stands.
    bool m_hasCutTexts = false;
    bool m_boundToWhole = false;

    std::size_t m_tablesTake = 0;

    // While a value is read again, the counts are behind the sizes of the tables.
    ReaderTable<TextPlace> m_strings;
    std::vector<BuiltText> m_built;      ///< In the slot of its number.
    std::size_t m_builtSinceRelease = 0; ///< What the texts built since the last release take of the heap.
    QString m_rebuilt;                   ///< The long text read last.
    /// Short texts met before, by their bytes in the input, which outlives the reader.
    struct SharedText
    {
        QByteArrayView utf8;
        QString text;
        bool isShared = false; ///< Met again since it took the slot.
    };
    std::vector<SharedText> m_shared;
    quint32 m_rebuiltIndex = std::numeric_limits<quint32>::max();
    /// While an element of a sifted list is read: the texts built for it, and where the tables keep them.
    bool m_inElement = false;
    bool m_readsElements = false;
    BuiltTexts m_elementTexts;
    std::size_t m_elementTake =
        0; ///< What the notes for the element take of the tables, given back at its end.
    std::size_t m_pruneAt = 0;
    struct KeptText
    {
        Kept table;
        std::size_t slot;
        const void *letters;
    };
    std::vector<KeptText> m_keptForElement;
    std::size_t m_rebuiltTakes = 0; ///< What the longest text rebuilt so far took.
    std::deque<Traits> m_traits;
    ReaderTable<ObjectPlace> m_objects;
    /// The number of classes from the object of that number on, for each where it changes.
    ReaderTable<std::pair<quint32, quint32>> m_traitsFrom;
    quint32 m_stringCount = 0;
    quint32 m_traitsCount = 0;
    quint32 m_objectCount = 0;
};

/// The start of a value of a kind that the object table lists. Making one passes through references and
/// wrappers to the content; when it goes, reading continues behind the reference.
class Reader::Compound
{
public:
    enum class References : bool { Follow, Pass };

    explicit Compound(Reader &reader, References references = References::Follow);
    ~Compound();
    Q_DISABLE_COPY_MOVE(Compound)

    Marker marker = Marker::Null; ///< Null for a reference that was passed, and for a wrapped null.
    quint32 length = 0;           ///< In bytes or elements.
    Traits *traits = nullptr;     ///< Of an object.

private:
    Reader &m_reader;
    int m_outerDepth;
    std::optional<Place> m_return;
};

} // namespace amf
