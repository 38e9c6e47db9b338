#include "utils/PhotoFiles.h"

#include "utils/RecordNames.h"

#include <QBuffer>
#include <QImageReader>

#include <csetjmp>
#include <cstdio> // jpeglib.h wants FILE declared before it.

#include <jerror.h>
#include <jpeglib.h>

using namespace Qt::StringLiterals;

namespace WendrixUtils {

namespace {

/// What the decoder may take for a progressive picture's coefficients, which it keeps whole: those of
/// largestPhotoPixels in full colour, and no more, whatever a file claims.
constexpr long largestDecoderMemory = long(largestPhotoPixels) * 3 * 2 + (8 << 20);

/// Once for the process, since pictures are read on several threads: Qt's default refuses the pictures of
/// today's phone cameras. Each decode checks its own bound on the pixels before it allocates.
void allowCameraPictures()
{
    static const bool raised =
        (QImageReader::setAllocationLimit(int(largestCameraPixels * 4 >> 20) + 1), true);
    Q_UNUSED(raised)
}

bool startsAsJpeg(QByteArrayView content)
{
    return content.size() >= 3 && quint8(content[0]) == 0xFF && quint8(content[1]) == 0xD8
        && quint8(content[2]) == 0xFF;
}

/// The end of the file stands for an end marker, and is noted: the decoder then meets a marker where it
/// still needs picture data, and warns as it does at a marker within the file. Picture data that are whole
/// need none of what follows them.
struct Source : jpeg_source_mgr
{
    bool reachedEnd = false;

    static constexpr JOCTET endMarker[] = {0xFF, JPEG_EOI};

    explicit Source(QByteArrayView content)
        : jpeg_source_mgr{}
    {
        next_input_byte = reinterpret_cast<const JOCTET *>(content.data());
        bytes_in_buffer = size_t(content.size());
        init_source = [](j_decompress_ptr) {};
        fill_input_buffer = [](j_decompress_ptr info) -> boolean {
            auto *source = static_cast<Source *>(info->src);
            source->reachedEnd = true;
            source->next_input_byte = endMarker;
            source->bytes_in_buffer = sizeof endMarker;
            return TRUE;
        };
        skip_input_data = [](j_decompress_ptr info, long count) {
            jpeg_source_mgr *source = info->src;
            if (count <= 0)
                return;
            if (size_t(count) > source->bytes_in_buffer) {
                source->fill_input_buffer(info);
                return;
            }
            source->next_input_byte += count;
            source->bytes_in_buffer -= size_t(count);
        };
        resync_to_restart = jpeg_resync_to_restart;
        term_source = [](j_decompress_ptr) {};
    }
};

/// Every warning is a fault of the data, and the first ends the decoding, as does every error.
struct Errors : jpeg_error_mgr
{
    std::jmp_buf escape;
    int warning = 0;            ///< The code of the warning that ended it; 0 for an error.
    bool inPictureData = false; ///< Once the headers are read; a fault before is one of the headers.

    Errors()
        : jpeg_error_mgr{}
    {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr info) { std::longjmp(static_cast<Errors *>(info->err)->escape, 1); };
        emit_message = [](j_common_ptr info, int level) {
            if (level >= 0)
                return;
            auto *errors = static_cast<Errors *>(info->err);
            errors->warning = errors->msg_code;
            std::longjmp(errors->escape, 1);
        };
        output_message = [](j_common_ptr) {};
    }
};

/// Whether every component has come with all its picture data. A picture in several scans is read whole
/// before its first line is made, and a scan that never came leaves its coefficients naught without a word:
/// a progressive one must have brought every bit of every coefficient, a sequential one every component.
bool hasAllItsScans(const jpeg_decompress_struct &info, unsigned scannedComponents)
{
    if (!info.progressive_mode)
        return scannedComponents == (1u << info.num_components) - 1;
    for (int component = 0; component < info.num_components; ++component) {
        const int *bits = info.coef_bits[component];
        if (std::any_of(bits, bits + DCTSIZE2, [](int bit) { return bit != 0; }))
            return false;
    }
    return true;
}

unsigned componentsOfThisScan(const jpeg_decompress_struct &info)
{
    unsigned components = 0;
    for (int inScan = 0; inScan < info.comps_in_scan; ++inScan)
        components |= 1u << info.cur_comp_info[inScan]->component_index;
    return components;
}

/// The components that the scans read so far have brought, one bit each.
struct Scanned
{
    unsigned components = 0;
};

/// Reads every bit of the picture data. A picture in one scan is decoded line by line at an eighth of the
/// size, which keeps little more than a row of blocks; one in several scans is read scan by scan to its end,
/// keeping its coefficients within largestDecoderMemory. No object with a destructor lives between setjmp()
/// and the decoder's escape.
PhotoForm decodeToTheLastLine(jpeg_decompress_struct &info, Errors &errors, Source &source, Scanned &scanned)
{
    if (setjmp(errors.escape)) {
        const int warning = errors.warning;
        if (!errors.inPictureData || warning == 0)
            return PhotoForm::NoJpeg;
        return warning == JWRN_HIT_MARKER || warning == JWRN_JPEG_EOF ? PhotoForm::CutShort
                                                                      : PhotoForm::Damaged;
    }
    jpeg_create_decompress(&info);
    info.src = &source;
    info.mem->max_memory_to_use = largestDecoderMemory;
    jpeg_read_header(&info, TRUE);
    // The headers end where the picture data begin: an end before them is a cut in the headers.
    if (source.reachedEnd)
        return PhotoForm::NoJpeg;
    errors.inPictureData = true;
    if (qint64(info.image_width) * info.image_height > largestPhotoPixels)
        return PhotoForm::TooManyPixels;
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    info.do_block_smoothing = FALSE;
    // One scan of all components is decoded as its lines are made. Several scans are all read before any
    // line could be made, and the lines would add nothing to the check.
    if (!info.progressive_mode && info.comps_in_scan == info.num_components) {
        jpeg_start_decompress(&info);
        JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                   info.output_width * JDIMENSION(info.output_components), 1);
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, row, 1);
        return PhotoForm::Whole;
    }
    info.buffered_image = TRUE;
    jpeg_start_decompress(&info);
    scanned.components = componentsOfThisScan(info);
    // The source never waits for more data, so each step reads some, up to the end marker.
    for (int step = jpeg_consume_input(&info); step != JPEG_REACHED_EOI; step = jpeg_consume_input(&info)) {
        if (step == JPEG_SUSPENDED)
            return PhotoForm::CutShort;
        if (step == JPEG_REACHED_SOS)
            scanned.components |= componentsOfThisScan(info);
    }
    return hasAllItsScans(info, scanned.components) ? PhotoForm::Whole : PhotoForm::CutShort;
}

QImage decodeUpright(const QByteArray &content, const QByteArray &format, qint64 largestPixels)
{
    allowCameraPictures();
    QBuffer file;
    file.setData(content);
    QImageReader reader(&file, format);
    // By the size in the header, before anything is allocated for the picture.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > largestPixels)
        return {};
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

PhotoForm photoFormOf(QByteArrayView content)
{
    if (content.isEmpty())
        return PhotoForm::Empty;
    if (!startsAsJpeg(content))
        return PhotoForm::NoJpeg;
    jpeg_decompress_struct info{};
    Errors errors;
    Source source(content);
    Scanned scanned;
    info.err = &errors;
    const PhotoForm form = decodeToTheLastLine(info, errors, source, scanned);
    jpeg_destroy_decompress(&info);
    return form;
}

QString whyNoPhoto(const QString &fileName, PhotoForm form)
{
    const QString name = textInAlert(fileName);
    switch (form) {
    case PhotoForm::Whole:
        return {};
    case PhotoForm::Empty:
        return u"%1: leere Datei"_s.arg(name);
    case PhotoForm::CutShort:
        return u"%1: unvollständig, das Bild bricht ab"_s.arg(name);
    case PhotoForm::Damaged:
        return u"%1: beschädigt, die Bilddaten sind fehlerhaft"_s.arg(name);
    case PhotoForm::TooManyPixels:
        return u"%1: mehr als %2 Millionen Bildpunkte"_s.arg(name, QString::number(largestPhotoPixels >> 20));
    case PhotoForm::NoJpeg:
        break;
    }
    return u"%1: kein JPEG-Bild"_s.arg(name);
}

QImage decodePhoto(const QByteArray &content)
{
    if (photoFormOf(content) != PhotoForm::Whole)
        return {};
    return decodeUpright(content, "jpeg", largestPhotoPixels);
}

QImage decodeCameraPicture(const QByteArray &content)
{
    return decodeUpright(content, {}, largestCameraPixels);
}

} // namespace WendrixUtils
