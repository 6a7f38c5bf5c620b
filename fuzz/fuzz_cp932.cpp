// The cp932 codec both ways. Any bytes decode, one character at most per byte;
// any UTF-16 text either encodes or names a character that has no cp932 form, and
// an encoded text decodes back to itself with the look-alikes substituted.
#include "document/Cp932Codec.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Fail(const char *what, qsizetype at)
{
    std::fprintf(stderr, "fuzz_cp932: %s (at %lld)\n", what, static_cast<long long>(at));
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Cp932Codec codec;
    const auto *bytes = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);

    const QString decoded = codec.Decode(bytes, length);
    if (decoded.size() > length)
        Fail("more characters than bytes", decoded.size());

    // The same bytes read as UTF-16 text.
    QString text(length / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8));
    QByteArray encoded;
    const qsizetype bad = codec.Encode(text, encoded);
    if (bad >= 0) {
        if (bad >= text.size())
            Fail("the failing index is past the text", bad);
        return 0;
    }
    QString expected = text;
    for (QChar &c : expected)
        c = QChar(Cp932Codec::LookAlike(c.unicode()));
    const QString back = codec.Decode(encoded);
    if (back != expected) {
        qsizetype at = 0;
        while (at < back.size() && at < expected.size() && back[at] == expected[at])
            ++at;
        std::fprintf(stderr, "expected U+%04X, read back U+%04X\n",
                     at < expected.size() ? expected[at].unicode() : 0u, at < back.size() ? back[at].unicode() : 0u);
        Fail("an encoded text decodes to another text", at);
    }
    return 0;
}
