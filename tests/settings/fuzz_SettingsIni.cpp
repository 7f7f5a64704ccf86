// libFuzzer target for the settings file's reader and writer: whatever bytes a settings.ini
// holds, reading never crashes, and a value written is the value read back, also after the file
// is written out and read again. Built with -DPELARO_FUZZ=ON and clang:
//   build-fuzz/bin/fuzz_SettingsIni -max_total_time=60
#include "settings/SettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input holds the file, a key and a value, separated by NUL bytes.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> parts = bytes.split('\0');
    const QString contents = QString::fromUtf8(parts.value(0));
    const QString key = QString::fromUtf8(parts.value(1, QByteArrayLiteral("k")));
    const QString value = QString::fromUtf8(parts.value(2));
    const QString section = QStringLiteral("Pelaro");

    IniFile file;
    file.Parse(contents);
    file.Value(section, key);
    if (!file.Set(section, key, value))
        return 0;
    if (file.Value(section, key) != value)
        std::abort();
    IniFile again;
    again.Parse(file.Text());
    if (again.Value(section, key) != value)
        std::abort();
    return 0;
}
