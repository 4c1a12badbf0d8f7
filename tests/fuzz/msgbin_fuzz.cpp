// "msg.bin" from outside: the course disc's numbered interface texts are looked up by number,
// one text a line, its first three characters the number.
//
// Input: the file whole.
//
// Property: a number is found exactly when a line begins with its three digits.
#include "core/messages/messagetexts.h"
#include "fuzz/support/fuzzinput.h"

namespace {

// Numbers looked up per input besides those the lines begin with.
constexpr int FixedNumbers[] = {0, 7, 99, 100, 101, 555, 999, 1000, -10, -100};
constexpr int MaxLines = 32;

bool anyLineBeginsWith(const QList<QByteArray>& lines, const QByteArray& key) {
    for (const QByteArray& line : lines) {
        if (line.startsWith(key))
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> lines = file.split('\n');

    QList<int> numbers(std::begin(FixedNumbers), std::end(FixedNumbers));
    for (qsizetype i = 0; i < lines.size() && i < MaxLines; ++i) {
        bool ok = false;
        const int number = lines[i].left(3).toInt(&ok);
        if (ok)
            numbers.append(number);
    }
    for (const int number : numbers) {
        const QByteArray key = QByteArray::number(number);
        const std::optional<QString> text = core::findMessageText(file, number);
        FUZZ_CHECK(text.has_value() == (key.size() == 3 && anyLineBeginsWith(lines, key)));
        if (text)
            FUZZ_CHECK(*text == text->trimmed());
    }
    return 0;
}
