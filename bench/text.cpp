// Text: laying out a typical label against HarfBuzz shaping it bare; a long word laid out against
// cutting it the plain way (measuring again from the start of the line for every letter); the
// glyph atlas each language's whole table needs; and the glyph work of the frames after the first
// with the table rendered ahead on a thread, against rendering each glyph when first drawn.
#include <benchmark/benchmark.h>
#include <hb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/desktop/ThreadedGlyphRasterizer.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/render/text/GlyphPreparation.h"
#include "platform/render/text/InterfaceFonts.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Utf8.h"
#include "toolkit/localization/LocalesList.h"
#include "support/SummaryReporter.h"

namespace {

using Clock = std::chrono::steady_clock;

const Kesta::Toolkit::Localization::LocalesList& Locales() {
  static const auto list = Kesta::Toolkit::Localization::LocalesList::Load(Engine::AssetDatabase::DefaultRoot());
  return *list;
}

std::vector<std::string> Texts(const std::string& code) {
  std::vector<std::string> texts;
  for (const auto& locale : Locales().locales) {
    if (locale->languageCode != code) continue;
    for (const auto& [key, text] : locale->keys) texts.push_back(text);
  }
  return texts;
}

struct Fonts {
  Engine::FontLibrary library;
  explicit Fonts(const std::string& language) {
    library.Load(Engine::DefaultInterfaceFonts());
    library.SetLanguage(language);
  }
};

// A label of each script, its glyphs already in the atlas, as a screen lays it out again.
const char* const Labels[] = {"Washer speed", "ロボットの速さ", "سرعة الروبوتات"};
const char* const LabelLanguages[] = {"en", "ja", "ar"};

void LayOutLabel(benchmark::State& state) {
  const auto which = static_cast<size_t>(state.range(0));
  Fonts fonts(LabelLanguages[which]);
  const std::u32string text = Engine::DecodeUtf8(Labels[which]);
  const Engine::FontChain& chain = fonts.library.Find("body", false);
  Engine::TextStyle style;
  style.autoSize = true;
  style.minSize = 20;
  style.maxSize = 46;
  Engine::LayOutText(chain, fonts.library.glyphs(), text, style, {380, 80});
  for (auto _ : state) {
    benchmark::DoNotOptimize(Engine::LayOutText(chain, fonts.library.glyphs(), text, style, {380, 80}));
  }
}
BENCHMARK(LayOutLabel)->DenseRange(0, 2);

// The baseline: HarfBuzz shaping the label's whole text once, with the face that holds its letters.
void ShapeBare(benchmark::State& state) {
  const auto which = static_cast<size_t>(state.range(0));
  Fonts fonts(LabelLanguages[which]);
  const std::u32string text = Engine::DecodeUtf8(Labels[which]);
  const Engine::FontChain& chain = fonts.library.Find("body", false);
  Engine::FontFace* face = chain.faces.back();
  for (Engine::FontFace* candidate : chain.faces) {
    if (candidate->GlyphOf(text[0]) != 0) face = candidate;
  }
  hb_buffer_t* buffer = hb_buffer_create();
  for (auto _ : state) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face->shaping(), buffer, nullptr, 0);
    benchmark::DoNotOptimize(hb_buffer_get_length(buffer));
  }
  hb_buffer_destroy(buffer);
}
BENCHMARK(ShapeBare)->DenseRange(0, 2);

// One word of n letters in a box narrower than it: it is cut over many lines.
void LayOutLongWord(benchmark::State& state) {
  Fonts fonts("en");
  const std::u32string word(static_cast<size_t>(state.range(0)), U'w');
  Engine::TextStyle style;
  style.size = 20;
  style.horizontal = Engine::HorizontalAlign::Left;
  const Engine::FontChain& chain = fonts.library.Find("body", false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Engine::LayOutText(chain, fonts.library.glyphs(), word, style, {300, 1e7f}));
  }
}
BENCHMARK(LayOutLongWord)->Arg(256)->Arg(1024)->Arg(4096);

// The plain way, over advances shaped once: each line measures the rest of the word to see whether
// it fits, then the line from its start again for every letter it takes.
void CutLongWordPlainly(benchmark::State& state) {
  Fonts fonts("en");
  const Engine::FontChain& chain = fonts.library.Find("body", false);
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<float> advances(n, chain.lines->Advance(chain.lines->GlyphOf(U'w')) * 20 / Engine::FontFace::BaseSize);
  for (auto _ : state) {
    size_t lines = 0, start = 0;
    while (start < n) {
      size_t cut = start + 1;
      auto width = [&](size_t end) {
        float sum = 0;
        for (size_t i = start; i < end; ++i) sum += advances[i];
        return sum;
      };
      if (width(n) <= 300) break;
      while (cut < n && width(cut + 1) <= 300) ++cut;
      start = cut;
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(CutLongWordPlainly)->Arg(256)->Arg(1024)->Arg(4096);

// Rows of the atlas, in MiB (1 byte a pixel).
double Mebibytes(int rows) { return rows * double(Engine::GlyphAtlas::Width) / (1 << 20); }

// The atlas a language's whole table needs, in the families labels use, regular and bold.
void PrintAtlasSizes() {
  std::printf("\nglyph atlas for each language's whole table (body and display, regular and bold; %d pixels wide, 1 byte a pixel)\n",
              Engine::GlyphAtlas::Width);
  Fonts all("en");
  for (const auto& locale : Locales().locales) {
    Fonts fonts(locale->languageCode);
    for (Fonts* into : {&fonts, &all}) {
      into->library.SetLanguage(locale->languageCode);
      for (const std::string& text : Texts(locale->languageCode)) {
        for (const char* family : {"body", "display"}) {
          for (const bool bold : {false, true}) {
            Engine::LayOutText(into->library.Find(family, bold), into->library.glyphs(), Engine::DecodeUtf8(text), {}, {1e6f, 1e6f});
          }
        }
      }
    }
    const Engine::AtlasTexture& atlas = fonts.library.atlas();
    std::printf("  %-3s %5zu glyphs  %6.2f MiB used  texture %5.2f MiB\n", locale->languageCode.c_str(),
                fonts.library.glyphs().glyphCount(), Mebibytes(atlas.usedHeight()), Mebibytes(atlas.texture()->height()));
  }
  const Engine::AtlasTexture& atlas = all.library.atlas();
  std::printf("  all %5zu glyphs  %6.2f MiB used  texture %5.2f MiB (budget 8 MiB)\n", all.library.glyphs().glyphCount(),
              Mebibytes(atlas.usedHeight()), Mebibytes(atlas.texture()->height()));
}

// A Japanese game's frames, 16 ms apart: the first lays out the display's twelve labels; a second
// later the player opens a screen of eight more texts of the table every half second. The slowest
// frame after the first, in text work on the frame's thread, with the table rendered ahead on a
// thread and with each glyph rendered when first drawn.
double SlowestLaterFrame(bool ahead) {
  Fonts fonts("ja");
  const std::vector<std::string> texts = Texts("ja");
  auto rasterizer = std::make_shared<Engine::ThreadedGlyphRasterizer>();
  Engine::GlyphPreparation preparation;
  if (ahead) preparation.Prepare(texts, {"body", "display"});
  double slowest = 0;
  size_t next = 0;
  for (int frame = 0; next < texts.size(); ++frame) {
    const auto start = Clock::now();
    if (ahead) {
      preparation.Step(fonts.library, *rasterizer, std::chrono::microseconds(500));
      rasterizer->Collect(fonts.library.glyphs());
    }
    const size_t opened = frame == 0 ? 12 : frame >= 60 && frame % 30 == 0 ? 8 : 0;
    for (size_t i = 0; i < opened && next < texts.size(); ++i, ++next) {
      for (const char* family : {"body", "display"}) {
        Engine::LayOutText(fonts.library.Find(family, next % 2 == 0), fonts.library.glyphs(),
                           Engine::DecodeUtf8(texts[next]), {}, {700, 300});
      }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (frame > 0) slowest = std::max(slowest, ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return slowest;
}

}  // namespace

int main(int argc, char** argv) {
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nbuild: " SPOTLESS_BUILD_TYPE ", fonts: the build's; times below in the thread's CPU time (the machine may be shared)\n");
  for (int i = 0; i < 3; ++i) {
    const std::string arg = "/" + std::to_string(i);
    const double ours = reporter.CpuOf("LayOutLabel" + arg), bare = reporter.CpuOf("ShapeBare" + arg);
    if (ours > 0 && bare > 0) {
      std::printf("label '%s': laid out %.2f us of CPU (%.2f us of wall time), shaped bare %.2f us: %.1f x the bare "
                  "shaping (goal: under 20 us)\n",
                  Labels[i], ours / 1e3, reporter.Of("LayOutLabel" + arg) / 1e3, bare / 1e3, ours / bare);
    }
  }
  for (const char* n : {"256", "1024", "4096"}) {
    const double ours = reporter.CpuOf(std::string("LayOutLongWord/") + n), plain = reporter.CpuOf(std::string("CutLongWordPlainly/") + n);
    if (ours > 0 && plain > 0) {
      std::printf("a word of %5s letters: ours %8.1f us (%.0f ns a letter), the plain cut %9.1f us (%.0f ns a letter)\n", n,
                  ours / 1e3, ours / std::stod(n), plain / 1e3, plain / std::stod(n));
    }
  }
  const double ours4 = reporter.CpuOf("LayOutLongWord/4096") / reporter.CpuOf("LayOutLongWord/1024");
  const double plain4 = reporter.CpuOf("CutLongWordPlainly/4096") / reporter.CpuOf("CutLongWordPlainly/1024");
  std::printf("four times the letters: ours %.1f x the time, the plain cut %.1f x (texts stop at %zu letters)\n", ours4, plain4,
              Engine::MaxTextLength);
  PrintAtlasSizes();
  // Three runs of each, taken in turn; the median of their slowest frames (the machine is shared).
  std::vector<double> ahead, onTheSpot;
  for (int run = 0; run < 3; ++run) {
    ahead.push_back(SlowestLaterFrame(true));
    onTheSpot.push_back(SlowestLaterFrame(false));
  }
  std::sort(ahead.begin(), ahead.end());
  std::sort(onTheSpot.begin(), onTheSpot.end());
  std::printf("\nJapanese, the slowest frame after the first in text work (median of 3 runs): %.2f ms rendered ahead, "
              "%.2f ms rendered when first drawn (%.1f x; goal: under 2 ms)\n",
              ahead[1], onTheSpot[1], onTheSpot[1] / ahead[1]);
  return 0;
}
