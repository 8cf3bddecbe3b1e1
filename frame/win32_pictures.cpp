// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32_pictures.h"

#include <initguid.h>  // defines the imaging component's class and format GUIDs here
#include <wincodec.h>

#include <limits>

namespace sparvik::frame::win32 {
namespace {

// Owns one COM reference.
template <class T>
class Com {
public:
    Com() = default;
    ~Com() {
        if (pointer_ != nullptr) pointer_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    // Hands out the address of the held pointer for a creation call to fill. It does not release a
    // pointer already held, so each Com is filled once.
    T** put() { return &pointer_; }
    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    T* pointer_ = nullptr;
};

// Far larger than any picture the program holds; keeps the byte counts
// below in range.
constexpr int largest_side = 8192;

// Created on first use and shared by every decode until release_pictures.
IWICImagingFactory* factory_instance = nullptr;
// True only when CoInitializeEx succeeded, so CoUninitialize is called only to balance a
// successful start.
bool com_started = false;

// Returns the cached factory. Otherwise it starts COM once and creates the factory. On failure it
// returns null, and the next call tries again.
IWICImagingFactory* factory() {
    if (factory_instance != nullptr) return factory_instance;
    if (!com_started) {
        // The imaging objects are free-threaded and COM serves nothing else
        // here. A single-threaded apartment costs 30 to 90 ms at start-up
        // under Wine, the multithreaded one nothing.
        com_started = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    }
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory_instance)))) {
        // The out pointer is reset so that a failed creation leaves nothing cached.
        factory_instance = nullptr;
    }
    return factory_instance;
}

// The first frame of the PNG, read from the program's own bytes in place.
bool open_frame(std::span<const unsigned char> png, Com<IWICStream>& stream, Com<IWICBitmapDecoder>& decoder,
                Com<IWICBitmapFrameDecode>& frame) {
    IWICImagingFactory* wic = factory();
    // The stream takes a DWORD length, so larger spans are refused rather than truncated.
    if (wic == nullptr || png.empty() || png.size() > std::numeric_limits<DWORD>::max()) return false;
    // The stream reads the caller's bytes in place. The span must outlive the stream, decoder and
    // frame, which the caller's Com objects hold and release on return.
    if (FAILED(wic->CreateStream(stream.put()))) return false;
    // WIC only reads through the pointer; its interface is not const-correct.
    if (FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size()))))
        return false;
    if (FAILED(wic->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put())))
        return false;
    // Only frame 0 is read; any further frames are ignored.
    return SUCCEEDED(decoder->GetFrame(0, frame.put()));
}

}  // namespace

Size picture_size(std::span<const unsigned char> png) {
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    if (!open_frame(png, stream, decoder, frame) || FAILED(frame->GetSize(&width, &height))) return {};
    // The 8192 cap keeps the later byte count in range: 8192 * 4 * 8192 = 268,435,456 fits a UINT.
    if (width == 0 || height == 0 || width > largest_side || height > largest_side) return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

HBITMAP decode_picture(std::span<const unsigned char> png, Size size) {
    if (size.width <= 0 || size.height <= 0 || size.width > largest_side || size.height > largest_side) return nullptr;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    if (!open_frame(png, stream, decoder, frame)) return nullptr;
    Com<IWICFormatConverter> converter;
    // Premultiplied BGRA matches the byte order of a 32-bit BI_RGB DIB and the premultiplied alpha
    // GDI's blending takes.
    if (FAILED(factory()->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom))) {
        return nullptr;
    }
    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height))) return nullptr;
    IWICBitmapSource* source = converter.get();
    Com<IWICBitmapScaler> scaler;
    const auto wanted_width = static_cast<UINT>(size.width);
    const auto wanted_height = static_cast<UINT>(size.height);
    // A scaler is added only when the decoded size differs from the asked one. Otherwise pixels
    // are copied straight from the converter.
    if (width != wanted_width || height != wanted_height) {
        if (FAILED(factory()->CreateBitmapScaler(scaler.put())) ||
            FAILED(scaler->Initialize(converter.get(), wanted_width, wanted_height, WICBitmapInterpolationModeFant))) {
            return nullptr;
        }
        source = scaler.get();
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The section allocates its own pixel memory, and bits points into it. The returned HBITMAP
    // owns that memory, and the caller must DeleteObject it.
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    // Rows are packed with no padding, since 32-bit rows are already DWORD-aligned. For example,
    // 100 pixels wide gives 400 bytes per row and 400 * height in all.
    const UINT stride = wanted_width * 4;
    if (FAILED(source->CopyPixels(nullptr, stride, stride * wanted_height, static_cast<BYTE*>(bits)))) {
        // The half-made bitmap is deleted, so on failure the caller gets null and owns nothing.
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

void release_pictures() {
    // The factory is released before CoUninitialize. A later factory() call starts COM and creates
    // the factory again.
    if (factory_instance != nullptr) factory_instance->Release();
    factory_instance = nullptr;
    if (com_started) CoUninitialize();
    com_started = false;
}

}  // namespace sparvik::frame::win32
