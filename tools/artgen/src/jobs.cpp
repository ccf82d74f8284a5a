/*
 * Builds the list of named jobs, each holding a closure that does its drawing and saving when
 * called, not while the list is made. Cities from the table here and buildings from the kit take
 * the same path: a facade is set on its backdrop to make the wall, dirt is drawn from that wall,
 * both are checked for opacity, then saved as PNG. Sprites, interface pictures, stickers, icons,
 * sounds and videos need just a draw or make call and a write. Closures copy what they use and
 * take no result from one another, so their order in the list doesn't matter.
 */
#include "jobs.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "app_icons.h"
#include "backgrounds.h"
#include "city_facades.h"
#include "building_stickers.h"
#include "dirt.h"
#include "facades.h"
#include "interface.h"
#include "promo_videos.h"
#include "screen_icons.h"
#include "sounds.h"
#include "sprites.h"
#include "stickers.h"
#include "thumbnail.h"

namespace artgen {

namespace {

struct CityArt {
    const char* id;
    Canvas (*facade)();
    Backdrop (*backdrop)();
    Canvas (*background)();
    DirtStyle dirt;
};

// Rows are filled by position, so their values must stay in the order of CityArt's fields.
const CityArt kCities[] = {
    {"paris", parisFacade, parisBackdrop, parisBackground, {hex(0x6b6152), hex(0x5f7a3a), {"ZAP", "LOL"}, {hex(0xff4fa3), hex(0x3fd0ff)}, 101}},
    {"newyork", newyorkFacade, newyorkBackdrop, newyorkBackground, {hex(0x57524e), hex(0x55703a), {"YO!", "NYC"}, {hex(0xffd23f), hex(0x9b5cff)}, 202}},
    {"tokyo", tokyoFacade, tokyoBackdrop, tokyoBackground, {hex(0x5b5b60), hex(0x5a7840), {"BOOM", "KAWA"}, {hex(0x3ff0c0), hex(0xff7a3f)}, 303}},
    {"amsterdam", amsterdamFacade, amsterdamBackdrop, amsterdamBackground, {hex(0x5f5a50), hex(0x4e7a36), {"FIETS", "HOI"}, {hex(0xff8a1f), hex(0x46b4ff)}, 404}},
    {"marrakech", marrakechFacade, marrakechBackdrop, marrakechBackground, {hex(0x7e6448), hex(0x6a7a3a), {"SALAM", "ZIG"}, {hex(0x3fd0ff), hex(0xff4fa3)}, 505}},
    {"rio", rioFacade, rioBackdrop, rioBackground, {hex(0x5d6450), hex(0x3f8a3a), {"RIO!", "GOL"}, {hex(0x4fe05a), hex(0xffb000)}, 606}},
};

// Washing counts every pixel of the picture, so a wall or its dirt must not have
// see-through parts: stop the run if any pixel would be written below alpha 235.
void requireOpaque(const Canvas& picture, const std::string& what) {
    // The test rounds to a byte first: alpha 0.92 gives 234.6, becomes 235 and passes, while 0.919
    // gives 234.3, becomes 234 and throws. The exception names the first such pixel, row by row,
    // and ends just the job that called; main's worker logs it and moves on to the next job.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (std::lround(clamp01(picture.at(x, y).a) * 255.f) < 235)
                throw std::runtime_error(what + " is see-through at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
}

}  // namespace

// Jobs outlive this call, so they capture the folder strings by value. Mismatched kit data throws
// from here, before any job has run.
std::vector<Job> allJobs(const std::string& assetsDir) {
    const std::string pictures = assetsDir + "/pictures/";
    const std::string sounds = assetsDir + "/sounds/";
    std::vector<Job> jobs;
    for (const CityArt& city : kCities) {
        // `city` is a reference, but capturing it with [=] copies the whole CityArt into the
        // closure.
        jobs.push_back({std::string(city.id) + " wall, dirt, background, thumbnail", [=] {
                            Canvas facade = city.facade();
                            Canvas wall = wallWithBackdrop(facade, city.backdrop());
                            Canvas dirt = drawDirt(wall, city.dirt);
                            // Both checks come before the first save, so a see-through wall or
                            // dirt leaves none of this city's four files written by the run.
                            requireOpaque(wall, "wall");
                            requireOpaque(dirt, "dirt");
                            Canvas background = city.background();
                            // && stops at the first save that fails, so the later files are
                            // skipped and the job reports false. The thumbnail takes the bare
                            // facade, not the wall, so the city background can show around the
                            // roof line.
                            return wall.savePng(pictures + city.id + "_wall.png") &&
                                   dirt.savePng(pictures + city.id + "_dirt.png") &&
                                   background.savePng(pictures + city.id + "_bg.png") &&
                                   drawThumbnail(facade, background).savePng(pictures + city.id + "_thumb.png");
                        }});
    }
    const std::vector<FacadeArt> kit = kitFacades();
    const std::vector<CityScene> kitScenes = kitCityScenes();
    // The backdrop a city's buildings stand on, for their thumbnails.
    const auto cityBackground = [&](const std::string& id) -> std::function<Canvas()> {
        // The table's cities are searched first, then the kit's scenes, so an id present in both
        // gets the table's background.
        for (const CityArt& city : kCities)
            if (id == city.id) return city.background;
        for (const CityScene& scene : kitScenes)
            if (id == scene.city) return scene.background;
        throw std::runtime_error("no background for " + id);
    };
    for (const FacadeArt& art : kit) {
        // Each building has its own thumbnail; a city's shop front's is made with its background.
        if (art.picture != art.city) {
            // The init-capture runs cityBackground now, while `kit` and `kitScenes` still exist;
            // the closure keeps the function it returned and not the lookup, which holds
            // references to those locals.
            jobs.push_back({art.picture + " thumbnail", [=, background = cityBackground(art.city)] {
                                return drawThumbnail(art.facade(), background()).savePng(pictures + art.picture + "_thumb.png");
                            }});
        }
        jobs.push_back({art.picture + " wall, dirt", [=] {
                            Canvas wall = wallWithBackdrop(art.facade(), art.backdrop());
                            Canvas dirt = drawDirt(wall, art.dirt);
                            requireOpaque(wall, "wall");
                            requireOpaque(dirt, "dirt");
                            return wall.savePng(pictures + art.picture + "_wall.png") &&
                                   dirt.savePng(pictures + art.picture + "_dirt.png");
                        }});
    }
    for (const CityScene& scene : kitScenes) {
        // A scene's shop front is the kit entry whose picture name equals the city name, the same
        // entry that the loop above left without a thumbnail.
        const auto shop = std::find_if(kit.begin(), kit.end(), [&](const FacadeArt& art) { return art.picture == scene.city; });
        if (shop == kit.end()) throw std::runtime_error("no shop front for " + scene.city);
        // Copying the facade function out of the iterator frees the job from `kit`, which is gone
        // by the time it runs.
        jobs.push_back({scene.city + " background, thumbnail", [=, facade = shop->facade] {
                            Canvas background = scene.background();
                            return background.savePng(pictures + scene.city + "_bg.png") &&
                                   drawThumbnail(facade(), background).savePng(pictures + scene.city + "_thumb.png");
                        }});
    }
    const std::pair<const char*, Canvas (*)()> sprites[] = {
        {"washer", drawWasher},
        {"autocleaner", drawAutocleaner},
        {"particle_droplet", drawDroplet},
        {"particle_sparkle", drawSparkle},
        {"particle_star", drawStar},
        {"particle_bubble", drawBubble},
        {"particle_soft", drawSoftBlob},
        {"ui_coin", drawCoin},
        {"ui_panel", drawPanel},
        {"transition_dirt", drawScratchCard},
    };
    for (const auto& [name, draw] : sprites)
        jobs.push_back({name, [=] { return draw().savePng(pictures + name + ".png"); }});
    for (const InterfacePicture& picture : interfacePictures())
        jobs.push_back({picture.name, [=] { return picture.draw().savePng(pictures + picture.name + ".png"); }});
    jobs.push_back({"slices.json", [=] {
                        // Binary mode keeps line ends as slicesJson made them on any platform.
                        std::ofstream out(pictures + "slices.json", std::ios::binary);
                        out << slicesJson();
                        return bool(out);
                    }});
    for (const StickerDef& sticker : allStickers()) {
        jobs.push_back({std::string("sticker ") + sticker.name, [=] {
                            return drawSticker(sticker).savePng(pictures + "sticker_" + sticker.name + ".png");
                        }});
    }
    for (const ScreenIcon& icon : screenIcons())
        jobs.push_back({icon.name, [=] { return icon.draw().savePng(pictures + icon.name + ".png"); }});
    for (const BuildingStickerArt& art : allBuildingStickers()) {
        jobs.push_back({std::string("building sticker ") + art.sticker, [=] {
                            // The sticker is looked up when the job runs, so an unknown name fails
                            // this one job and not the building of the list. Wrapping the name in
                            // std::string compares characters, not pointers.
                            for (const StickerDef& sticker : allStickers())
                                if (std::string(sticker.name) == art.sticker)
                                    return drawBuildingSticker(sticker, hex(art.hull))
                                        .savePng(pictures + "building_" + art.sticker + ".png");
                            throw std::runtime_error(std::string("no sticker named ") + art.sticker);
                        }});
    }
    jobs.push_back({"stickers.json", [=] {
                        std::ofstream out(pictures + "stickers.json", std::ios::binary);
                        out << stickersJson();
                        return bool(out);
                    }});
    const std::pair<const char*, Buffer (*)()> effects[] = {
        {"spray_loop", spraySound}, {"pop_sticker", stickerPop}, {"wall_cleaned", wallCleaned},
        {"coin", coinDing},         {"music_loop", musicLoop}, {"music_evening", musicLoopEvening},
    };
    // `make` is called inside the job, so the sound is synthesised on the worker's thread.
    for (const auto& [name, make] : effects)
        jobs.push_back({name, [=] { return writeWav(sounds + name + ".wav", make()); }});
    for (const AppIcon& icon : appIcons())
        jobs.push_back({icon.name, [=] { return drawAppIcon(icon).savePng(assetsDir + "/web/" + icon.name + ".png"); }});
    const std::string videos = assetsDir + "/videos/";
    for (const PromoVideo& video : promoVideos())
        jobs.push_back({video.name, [=] { return writePromoVideo(video, videos + video.name + ".mp4"); }});
    return jobs;
}

}  // namespace artgen
