// The chafa functions the terminal's chart pictures call, each loading the
// library on its first call instead of when the program starts: linked at
// start, chafa and GLib add a tenth to the time to the menu, for pictures
// most runs never draw. Where the library cannot be loaded, every function
// answers nothing and the picture printed is empty.
#include <chafa.h>

#include "platform/on_demand/on_demand_library.h"

namespace {

// GLib's functions are found through chafa, which depends on it.
constexpr char kChafaLibrary[] = "libchafa.so.0";

// What a picture prints as without the library.
char noText[] = "";
GString noPicture{noText, 0, 0};

}  // namespace

#define FORWARD(result, name, params, args, fallback) \
  PC_ON_DEMAND_FORWARD(OnDemandLibrary<kChafaLibrary>, , result, name, params, args, fallback)

FORWARD(ChafaSymbolMap*, chafa_symbol_map_new, (void), (), nullptr)
FORWARD(void, chafa_symbol_map_add_by_tags, (ChafaSymbolMap * map, ChafaSymbolTags tags), (map, tags), void())
FORWARD(void, chafa_symbol_map_remove_by_range, (ChafaSymbolMap * map, gunichar first, gunichar last),
        (map, first, last), void())
FORWARD(void, chafa_symbol_map_unref, (ChafaSymbolMap * map), (map), void())
FORWARD(ChafaCanvasConfig*, chafa_canvas_config_new, (void), (), nullptr)
FORWARD(void, chafa_canvas_config_set_geometry, (ChafaCanvasConfig * config, gint width, gint height),
        (config, width, height), void())
FORWARD(void, chafa_canvas_config_set_cell_geometry, (ChafaCanvasConfig * config, gint width, gint height),
        (config, width, height), void())
FORWARD(void, chafa_canvas_config_set_pixel_mode, (ChafaCanvasConfig * config, ChafaPixelMode mode), (config, mode),
        void())
FORWARD(void, chafa_canvas_config_set_canvas_mode, (ChafaCanvasConfig * config, ChafaCanvasMode mode),
        (config, mode), void())
FORWARD(void, chafa_canvas_config_set_symbol_map, (ChafaCanvasConfig * config, const ChafaSymbolMap* map),
        (config, map), void())
FORWARD(void, chafa_canvas_config_set_dither_mode, (ChafaCanvasConfig * config, ChafaDitherMode mode),
        (config, mode), void())
FORWARD(void, chafa_canvas_config_set_preprocessing_enabled, (ChafaCanvasConfig * config, gboolean enabled),
        (config, enabled), void())
FORWARD(void, chafa_canvas_config_set_work_factor, (ChafaCanvasConfig * config, gfloat factor), (config, factor),
        void())
FORWARD(void, chafa_canvas_config_unref, (ChafaCanvasConfig * config), (config), void())
FORWARD(ChafaCanvas*, chafa_canvas_new, (const ChafaCanvasConfig* config), (config), nullptr)
FORWARD(void, chafa_canvas_draw_all_pixels,
        (ChafaCanvas * canvas, ChafaPixelType type, const guint8* pixels, gint width, gint height, gint rowstride),
        (canvas, type, pixels, width, height, rowstride), void())
FORWARD(GString*, chafa_canvas_print, (ChafaCanvas * canvas, ChafaTermInfo* info), (canvas, info), &noPicture)
FORWARD(void, chafa_canvas_unref, (ChafaCanvas * canvas), (canvas), void())
FORWARD(ChafaTermDb*, chafa_term_db_new, (void), (), nullptr)
FORWARD(ChafaTermDb*, chafa_term_db_get_default, (void), (), nullptr)
FORWARD(ChafaTermInfo*, chafa_term_db_detect, (ChafaTermDb * db, gchar** envp), (db, envp), nullptr)
FORWARD(ChafaTermInfo*, chafa_term_db_get_fallback_info, (ChafaTermDb * db), (db), nullptr)
FORWARD(void, chafa_term_db_unref, (ChafaTermDb * db), (db), void())
FORWARD(gboolean, chafa_term_info_have_seq, (const ChafaTermInfo* info, ChafaTermSeq seq), (info, seq), FALSE)
FORWARD(void, chafa_term_info_supplement, (ChafaTermInfo * info, ChafaTermInfo* source), (info, source), void())
FORWARD(void, chafa_term_info_unref, (ChafaTermInfo * info), (info), void())
FORWARD(gchar*, g_string_free, (GString * text, gboolean freeSegment), (text, freeSegment), nullptr)
