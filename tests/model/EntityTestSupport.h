#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/WorldFixture.h"
#include "support/TestFixture.h"
#include "core/ByteArrays.h"
#include "app/GameCanvas.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg::test {

// The map's entities on the recording renderer at zoom 1, the camera at the origin of a
// 400 x 300 view. Named pictures come back as "NAME x y w h" (a mirrored draw has a negative
// width); the requests sent are kept.
class EntityTest : public RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        CanvasGraphics::zoom = 1;
        GameScreen::cameraX = 0;
        GameScreen::cameraY = 0;
        GameScreen::screenWidth = 400;
        GameScreen::screenHeight = 300;
        GameCanvas::tickCount = 1;
        requests.record();
    }

    static std::string box(int x, int y, int w, int h) {
        return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h);
    }

    ImagePtr picture(int32_t w, int32_t h, const std::string& label) {
        ImagePtr image = Image::createImage(w, h);
        names[image->texture()] = label;
        return image;
    }

    void small(int32_t id, int32_t w, int32_t h, const std::string& label) {
        SmallImageStore::setImage(id, picture(w, h, label));
    }

    std::vector<std::string> drawn() {
        std::vector<std::string> out;
        for (const auto& call : renderer.draws()) {
            if (call.op != platform::RecordedCall::Op::DrawTexture) continue;
            auto named = names.find(call.texture);
            const std::string label = named != names.end() ? named->second : "?";
            out.push_back(label + " " + box(int(call.rect.x), int(call.rect.y), int(call.rect.w), int(call.rect.h)));
        }
        return out;
    }

    std::vector<int8_t> commands() const { return requests.commands(); }

    test::SentRequests requests;
    std::vector<test::WireRequest>& sent = requests.sent;
    std::map<platform::TextureId, std::string> names;
};

}  // namespace rpg::test
