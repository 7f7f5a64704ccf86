// libFuzzer target for Pelaro's JPEG cleaner: whatever bytes a file holds, planning never
// crashes or reads outside them, and a file it takes comes out as a JPEG that, taken again,
// cleans into itself (the test tst_NativeJpeg checks taken files against ExifTool). Built with
// -DPELARO_FUZZ=ON and clang:
//   build-fuzz/bin/fuzz_JpegCleaner -max_total_time=60
#include "engine/JpegCleaner.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so a read past its end is caught.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int variant = 0; variant < 4; ++variant) {
        JpegCleaner::Lines lines;
        lines.keepOrientation = (variant & 1) != 0;
        lines.keepAdobe = (variant & 2) != 0;
        const std::optional<JpegCleaner::Plan> plan = JpegCleaner::PlanFor(bytes, lines);
        if (!plan)
            continue;
        for (const auto& [offset, length] : plan->pieces) {
            if (offset >= 0 && (length <= 0 || offset + length > bytes.size()))
                std::abort();
        }
        const std::optional<QByteArray> cleaned = JpegCleaner::Clean(bytes, lines);
        if (!cleaned || !cleaned->startsWith("\xff\xd8") || !cleaned->endsWith("\xff\xd9"))
            std::abort();
        // A copy it takes again comes out unchanged. It may decline it: ExifTool keeps stray
        // bytes after the start of a damaged file, as this cleaner does, and then refuses its own
        // copy ("Not a valid JPG"), so the run hands such a copy to ExifTool and hears the same.
        const std::optional<QByteArray> again = JpegCleaner::Clean(*cleaned, lines);
        if (again && *again != *cleaned)
            std::abort();
    }
    return 0;
}
