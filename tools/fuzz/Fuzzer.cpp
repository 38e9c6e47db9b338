#include "amf/Envelope.h"
#include "amf/Zlib.h"
#include "platform/Instant.h"

namespace {

/// A record with every kind of field, under names short enough for the fuzzer to hit.
struct Node
{
    double key = -1;
    int count = 0;
    bool flag = false;
    QString text;
    Instant date;
    std::shared_ptr<Node> next;
    std::vector<std::shared_ptr<Node>> children;

    QString caption() const { return text; }
    void setCaption(const QString &caption) { text = caption; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("k", &Node::key);
        field("i", &Node::count);
        field("f", &Node::flag);
        field("t", &Node::text);
        field("d", &Node::date);
        field("n", &Node::next);
        field("c", &Node::children);
        field("a", &Node::caption, &Node::setCaption);
        field.alias("p", &Node::key);
    }
};

} // namespace

template <>
inline constexpr const char *amf::className<Node> = "N";

namespace {

/// A limit that spares the fuzzer long runs; references can blow a few bytes up to many.
constexpr qsizetype longestRoundTrip = 1 << 16;

/// Whatever could be read must come through our own writer and reader unchanged.
template <class T>
void checkRoundTrip(QByteArrayView bytes)
{
    const auto first = amf::decode<T>(bytes);
    if (!first)
        return;
    const QByteArray written = amf::encode(*first);
    if (written.size() > longestRoundTrip)
        return;
    const auto second = amf::decode<T>(written);
    if (!second)
        qFatal("Our own bytes are refused: %s", qPrintable(second.error()));
    if (amf::encode(*second) != written)
        qFatal("The value changed on its way.");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, std::size_t size)
{
    using Nodes = std::vector<std::shared_ptr<Node>>;
    const QByteArrayView bytes(data, qsizetype(size));
    checkRoundTrip<amf::Value>(bytes);
    checkRoundTrip<Node>(bytes);
    checkRoundTrip<Nodes>(bytes);
    std::ignore = amf::Envelope::readRequest(bytes);
    std::ignore = amf::Envelope::readAnswer<amf::Value>(bytes, 1);
    std::ignore = amf::Envelope::readAnswer<Nodes>(bytes, 1);
    amf::inflate(bytes, longestRoundTrip);
    return 0;
}
