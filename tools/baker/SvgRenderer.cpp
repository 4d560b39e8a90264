/*
 * Measures and draws single elements of an SVG sheet with librsvg, on cairo image surfaces. The
 * constructor loads the handle that inkBounds and render share until the destructor releases it.
 * Both methods address an element as "#" plus its id, on a viewport that starts at 0,0, so both
 * correct for the viewBox origin.
 */
#include "SvgRenderer.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "BakeError.h"

namespace zarn::baker {

namespace {

/// Turns a librsvg failure into a BakeError and frees the GError.
[[noreturn]] void failWith(const std::filesystem::path& file, GError* error, const std::string& doing) {
    // The message belongs to the GError, so it is copied before the error is freed.
    const std::string reason = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    throw BakeError(file, 0, fmt::format("{}: {}", doing, reason));
}

}  // namespace

SvgRenderer::SvgRenderer(const std::filesystem::path& file, const Rect& viewBox) : file(file), viewBox(viewBox) {
    GError* error = nullptr;
    handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (handle == nullptr) failWith(file, error, "librsvg cannot load the sheet");
}

SvgRenderer::~SvgRenderer() { g_object_unref(handle); }

Rect SvgRenderer::inkBounds(const std::string& id) const {
    const std::string fragment = "#" + id;
    const RsvgRectangle viewport{0, 0, viewBox.w, viewBox.h};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle, fragment.c_str(), &viewport, &ink, nullptr, &error)) {
        failWith(file, error, fmt::format("cannot measure \"{}\"", id));
    }
    return {ink.x + viewBox.x, ink.y + viewBox.y, ink.width, ink.height};
}

Image SvgRenderer::render(const std::string& id, const Rect& area, int width, int height) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw BakeError(file, 0, fmt::format("cannot make a {} x {} image to draw \"{}\" in", width, height, id));
    }
    cairo_t* cr = cairo_create(surface);
    // Cairo applies the later call first, so points are shifted and then scaled. With viewBox.x at
    // -50 and an area starting at x 10, 20 units wide on 40 pixels, sheet x 15 lies at 65 on the
    // viewport, shifts to 5 and lands at pixel 10.
    cairo_scale(cr, width / area.w, height / area.h);
    cairo_translate(cr, viewBox.x - area.x, viewBox.y - area.y);
    const std::string fragment = "#" + id;
    const RsvgRectangle viewport{0, 0, viewBox.w, viewBox.h};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_layer(handle, cr, fragment.c_str(), &viewport, &error);
    cairo_destroy(cr);
    if (!drawn) {
        // failWith does not return, so the surface must be released first.
        cairo_surface_destroy(surface);
        failWith(file, error, fmt::format("cannot draw \"{}\"", id));
    }
    Image image = Image::fromCairo(surface);
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace zarn::baker
