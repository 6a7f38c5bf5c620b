#include "document/Cp932Codec.h"

#include <array>
#include <iconv.h>
#include <memory>

namespace {

const iconv_t kInvalidHandle = reinterpret_cast<iconv_t>(-1); // NOLINT: iconv's own error value

// Remembered conversions. Decoding: index = lead byte << 8 | trail byte (single
// bytes at their own value); 0 = not asked yet, kNoChar = not cp932. Encoding:
// index = UTF-16 unit; 0 = not asked yet, kNoCode = no cp932 form, else the code
// (one byte when below 0x100, else lead << 8 | trail).
constexpr char16_t kNoChar = 0xFFFF;
constexpr quint16 kNoCode = 0xFFFF;

struct ConversionTables
{
    iconv_t toCp932 = iconv_open("CP932", "UTF-16LE");
    iconv_t fromCp932 = iconv_open("UTF-16LE", "CP932");
    std::array<char16_t, 65536> decode{};
    std::array<quint16, 65536> encode{};

    ConversionTables() = default;
    ConversionTables(const ConversionTables &) = delete;
    ConversionTables &operator=(const ConversionTables &) = delete;
    ~ConversionTables()
    {
        if (toCp932 != kInvalidHandle)
            iconv_close(toCp932);
        if (fromCp932 != kInvalidHandle)
            iconv_close(fromCp932);
    }

    bool Valid() const { return toCp932 != kInvalidHandle && fromCp932 != kInvalidHandle; }

    char16_t DecodeCode(quint16 code, int length)
    {
        char16_t &slot = decode[code];
        if (slot != 0)
            return slot;
        slot = kNoChar;
        if (!Valid())
            return slot;
        char bytes[2] = {static_cast<char>(length == 2 ? code >> 8 : code), static_cast<char>(code & 0xff)};
        char16_t result[2] = {0, 0};
        char *in = length == 2 ? bytes : bytes + 1;
        size_t inLeft = static_cast<size_t>(length);
        char *out = reinterpret_cast<char *>(result);
        size_t outLeft = sizeof result;
        iconv(fromCp932, nullptr, nullptr, nullptr, nullptr);
        if (iconv(fromCp932, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) && inLeft == 0 &&
            outLeft == sizeof result - 2)
            slot = result[0];
        return slot;
    }

    quint16 EncodeUnit(char16_t unit)
    {
        quint16 &slot = encode[unit];
        if (slot != 0)
            return slot;
        slot = kNoCode;
        if (!Valid())
            return slot;
        char *in = reinterpret_cast<char *>(&unit);
        size_t inLeft = sizeof unit;
        unsigned char bytes[4] = {};
        char *out = reinterpret_cast<char *>(bytes);
        size_t outLeft = sizeof bytes;
        iconv(toCp932, nullptr, nullptr, nullptr, nullptr);
        if (iconv(toCp932, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1))
            return slot;
        const size_t produced = sizeof bytes - outLeft;
        if (produced == 1)
            slot = bytes[0];
        else if (produced == 2)
            slot = static_cast<quint16>(bytes[0] << 8 | bytes[1]);
        return slot;
    }
};

ConversionTables &Tables()
{
    thread_local const std::unique_ptr<ConversionTables> t = std::make_unique<ConversionTables>();
    return *t;
}

bool IsLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace

bool Cp932Codec::IsValid() const
{
    return Tables().Valid();
}

char16_t Cp932Codec::LookAlike(char16_t c)
{
    switch (c) {
    case u'"':
        return u'\u201D'; // the format has no escape for a double quote: right double quotation mark
    case u'\u301C':
        return u'\uFF5E'; // wave dash -> fullwidth tilde
    case u'\u2016':
        return u'\u2225'; // double vertical line -> parallel to
    case u'\u2212':
        return u'\uFF0D'; // minus sign -> fullwidth hyphen-minus
    case u'\u00A2':
        return u'\uFFE0'; // cent sign
    case u'\u00A3':
        return u'\uFFE1'; // pound sign
    case u'\u00AC':
        return u'\uFFE2'; // not sign
    case u'\u00A6':
        return u'\uFFE4'; // broken bar
    case u'\u2014':
        return u'\u2015'; // em dash -> horizontal bar
    case u'\u00A5':
        return u'\uFFE5'; // yen sign -> fullwidth yen (iconv would give the backslash byte)
    case u'\u203E':
        return u'\uFFE3'; // overline -> fullwidth macron (iconv would give the tilde byte)
    default:
        return c;
    }
}

qsizetype Cp932Codec::Encode(QStringView text, QByteArray &out)
{
    ConversionTables &t = Tables();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = LookAlike(text[i].unicode());
        if (unit < 0x80) {
            out.append(static_cast<char>(unit));
            continue;
        }
        // Nothing outside the basic plane has a cp932 form.
        const quint16 code = QChar::isSurrogate(unit) ? kNoCode : t.EncodeUnit(unit);
        if (code == kNoCode)
            return i;
        if (code > 0xff)
            out.append(static_cast<char>(code >> 8));
        out.append(static_cast<char>(code & 0xff));
    }
    return -1;
}

QString Cp932Codec::Decode(const char *data, qsizetype size)
{
    ConversionTables &t = Tables();
    QString result(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    qsizetype n = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = bytes[i];
        char16_t c;
        if (b < 0x80) {
            c = b;
        } else if (IsLeadByte(b) && i + 1 < size) {
            c = t.DecodeCode(static_cast<quint16>(b << 8 | bytes[i + 1]), 2);
            if (c != kNoChar)
                ++i; // a pair that is not cp932 costs only its first byte
        } else {
            c = t.DecodeCode(b, 1);
        }
        out[n++] = c == kNoChar ? u'\uFFFD' : c;
    }
    result.truncate(n);
    return result;
}
