#!/usr/bin/env python3
"""Builds the content of the ads, consent and review services.

Writes, deterministically:
  assets/Resources/Services/HouseAd.json     the house network's full-screen advert card
  assets/Resources/Services/RatePrompt.json  the rate-this-app dialog
  assets/Scenes/ConsentTest.json             a stand-in team selection under the consent dialog
  assets/Scenes/MainCharacter.json           preview room of the player characters
  assets/Scenes/BadGuy.json                  preview room of the enemies

and gives privacy_canvas() to the scene generators that place the privacy interface.

    python3 tools/content/services.py
"""

from survival import (GOLD, LAYER_UI, WHITE, Builder, call, image, label, panel_button, rect, ref,
                      stretch, write_json)

CARD = [0.1, 0.12, 0.17, 0.97]
DIM = [0.01, 0.02, 0.04, 0.78]
GREEN = [0.16, 0.6, 0.32, 0.95]
RED = [0.85, 0.3, 0.18, 0.95]
GREY = [0.35, 0.38, 0.45, 0.95]
BLUE = [0.2, 0.45, 0.85, 0.95]
SOFT = [0.85, 0.87, 0.9, 1]

# The service pages of the privacy panel: button name, label, PrivacyPolicy operation.
SERVICE_PAGES = [
    ("ButtonGoogle", "GOOGLE", "ButtonGooglePrivacyPolicy"),
    ("ButtonChartboost", "CHARTBOOST", "ButtonChartboostPrivacyPolicy"),
    ("ButtonApplovin", "APPLOVIN", "ButtonApplovinPrivacyPolicy"),
    ("ButtonVungle", "VUNGLE", "ButtonVunglePrivacyPolicy"),
    ("ButtonEngineAds", "ENGINE ADS", "ButtonEngineAdsPrivacyPolicy"),
    ("ButtonFlurry", "FLURRY", "ButtonFlurryPrivacyPolicy"),
]


def canvas(b, name, order, children, components=()):
    return b.obj(name, [b.comp("UiCanvas", referenceResolution=[1280, 720],
                               matchWidthOrHeight=0.5, sortingOrder=order), *components],
                 children, layer=LAYER_UI)


def text(b, name, words, size, box, offset=(0, 0), color=WHITE, align="MiddleCenter"):
    return b.obj(name, [rect(b, (0.5, 0.5), box, offset), label(b, words, size, color, align)])


def small_button(b, name, words, size, offset, color, bindings, extra=()):
    return b.obj(name, [rect(b, (0.5, 0.5), size, offset), image(b, color, "Pill"),
                        b.comp("UiButton", onClick=bindings), *extra],
                 [b.obj("Label", [stretch(b), label(b, words, 22, WHITE)])])


def toggle(b, name, words, offset, is_on, bindings, width=560):
    mark = b.obj("Checkmark", [rect(b, (0.5, 0.5), (26, 26)), image(b, GREEN, raycast=False)])
    box = b.obj("Box", [rect(b, (0, 0.5), (40, 40), (20, 0), pivot=(0, 0.5)),
                        image(b, [0.92, 0.93, 0.95, 1], raycast=False)], [mark])
    words_entry = b.obj("Label", [rect(b, (0, 0.5), (width - 80, 44), (76, 0), pivot=(0, 0.5)),
                                  label(b, words, 22, WHITE, "MiddleLeft")])
    return b.obj(name, [rect(b, (0.5, 0.5), (width, 52), offset), image(b, [1, 1, 1, 0.08]),
                        b.comp("UiToggle", isOn=is_on, checkmark=ref(mark),
                               onValueChanged=bindings)],
                 [box, words_entry])


def arrow(b, name, offset, active):
    return b.obj(name, [rect(b, (0.5, 0.5), (70, 44), offset), image(b, GOLD, "Pill")],
                 [b.obj("Label", [stretch(b), label(b, ">>", 26, [0.1, 0.1, 0.1, 1])])],
                 active=active)


class PrivacyUi:
    """The privacy interface of one scene: banner, panel and (optionally) the start dialog."""

    def __init__(self, b, select_team=None, start_dialog=True, banner_holder=None,
                 banner_corner=(0, 1)):
        self.b = b
        self.banner_holder = banner_holder
        self.banner_corner = banner_corner
        self.owner = {"id": b.ids.next()}
        self.select_team = select_team
        self.with_start_dialog = start_dialog

    def policy(self, method):
        return call(self.owner, "PrivacyPolicy", method)

    def build(self):
        b = self.b
        fields = {}
        banner = self.banner()
        panel, main_text, links, opt_out = self.panel()
        children = [panel]
        if self.banner_holder is None:
            children.insert(0, banner)
        else:
            self.banner_holder["children"].append(banner)
        if self.with_start_dialog:
            dialog = self.start_dialog(fields)
            children.append(dialog)
            fields.update(_startPolicy=ref(dialog))
        if self.select_team is not None:
            fields.update(_selectTeamUI=ref(self.select_team))
        fields.update(_mainText=ref(main_text), _policyLinks=ref(links), _UI=ref(panel),
                      _UIBanner=ref(banner), _optOutToggle=ref(opt_out))
        component = b.comp("PrivacyPolicy", **fields)
        root = canvas(b, "PrivacyCanvas", 10, children, [component])
        root["id"] = self.owner["id"]
        return root, banner

    def banner(self):
        b = self.b
        x, y = self.banner_corner
        inset = (14 if x == 0 else -14, 14 if y == 0 else -14)
        return b.obj("PrivacyBanner", [
            rect(b, (x, y), (190, 40), inset, pivot=(x, y)), image(b, [0, 0, 0, 0.55], "Pill"),
            # Out of the arrow keys' way: its canvas is in front, and the first arrow would
            # land on it instead of the menu's own buttons.
            b.comp("UiButton", navigable=False, onClick=[self.policy("ActivatePolicyGUI")])],
            [b.obj("Label", [stretch(b), label(b, "PRIVACY", 20, SOFT)])])

    def panel(self):
        b = self.b
        pages_id = b.ids.next()
        show = lambda page: call({"id": pages_id}, "ObjectGroupController", "SetObjectActive", page)
        opt_out = toggle(b, "OptOutToggle", "Limit tracking by ads and analytics (opt out)",
                         (0, 10), True, [self.policy("OnToggleTrackingOptOut")])
        main_text = b.obj("MainText", [stretch(b)], [
            text(b, "Body", "Riot Yard shows adverts from ad networks and counts plays with an\n"
                            "analytics service. You can limit what they may track, read\n"
                            "the policies, or quit if you do not agree.", 22, (820, 120),
                 (0, -100), SOFT),
            opt_out,
            small_button(b, "ButtonPolicy", "PRIVACY POLICY", (240, 56), (-260, 110), BLUE,
                         [self.policy("OnButtonLinks")]),
            small_button(b, "ButtonServices", "SERVICES", (240, 56), (0, 110), GREY,
                         [show("ShowLinks")]),
            small_button(b, "ButtonQuit", "QUIT", (240, 56), (260, 110), RED,
                         [self.policy("OnButtonOptOutQuit")])])
        link_buttons = []
        for i, (name, words, method) in enumerate(SERVICE_PAGES):
            column, row = i % 3, i // 3
            link_buttons.append(small_button(b, name, words, (240, 56),
                                             (-260 + 260 * column, -60 + 80 * row), BLUE,
                                             [self.policy(method)]))
        links = b.obj("Links", [stretch(b)], [
            text(b, "Heading", "The services' privacy pages", 26, (700, 40), (0, -130), SOFT),
            *link_buttons,
            small_button(b, "ButtonBack", "BACK", (240, 56), (0, 150), GREY,
                         [show("ShowMainText")])], active=False)
        main_group = b.obj("ShowMainText", [b.comp("ObjectGroup", _objects=[ref(main_text)],
                                                   _onByDefault=True)])
        links_group = b.obj("ShowLinks", [b.comp("ObjectGroup", _objects=[ref(links)],
                                                 _onByDefault=False)])
        pages = b.obj("Pages", [b.comp("ObjectGroupController",
                                       _objects=[ref(main_group["components"][0]),
                                                 ref(links_group["components"][0])])],
                      [main_group, links_group])
        pages["id"] = pages_id
        card = b.obj("Card", [rect(b, (0.5, 0.5), (940, 480)), image(b, CARD, "Panel")], [
            text(b, "Title", "PRIVACY", 44, (600, 60), (0, -190), WHITE),
            main_text, links, pages,
            small_button(b, "ButtonClose", "CLOSE", (160, 48), (370, -200), GREY,
                         [self.policy("ClosePolicyGUI")])])
        panel = b.obj("PrivacyPanel", [stretch(b)], [
            b.obj("Dim", [stretch(b), image(b, DIM)]), card], active=False)
        return panel, main_text, links, opt_out

    def start_dialog(self, fields):
        b = self.b
        fade = b.comp("UiFadeGroup", alpha=0.3)
        accept = b.obj("ButtonAccept", [rect(b, (0.5, 0.5), (300, 70), (0, 150)),
                                        image(b, GREEN, "Pill"),
                                        b.comp("UiButton", interactable=False,
                                               onClick=[self.policy("OnClickAcceptStartPolicy")]),
                                        fade],
                       [b.obj("Label", [stretch(b), label(b, "ACCEPT", 30, WHITE)])])
        agree = toggle(b, "AgreeToggle", "I have read and accept the privacy policy", (0, 50),
                       False, [self.policy("UpdateStartPolicyUI")], width=600)
        arrow_a = arrow(b, "ArrowA", (-350, 50), True)
        arrow_b = arrow(b, "ArrowB", (-200, 150), False)
        fields.update(_startPolicyArrowA=ref(arrow_a), _startPolicyArrowB=ref(arrow_b),
                      _startPolicyToggle=ref(agree["components"][2]),
                      _acceptStartPolicyButton=ref(accept["components"][2]),
                      _acceptStartPolicyButtonCanvasGroup=ref(fade))
        card = b.obj("Card", [rect(b, (0.5, 0.5), (900, 500)), image(b, CARD, "Panel")], [
            text(b, "Title", "BEFORE YOU PLAY", 44, (700, 60), (0, -200), WHITE),
            text(b, "Body", "Riot Yard shows adverts and counts plays to keep the game free.\n"
                            "Please read our privacy policy and accept it to go on.", 22,
                 (800, 90), (0, -110), SOFT),
            small_button(b, "ButtonPolicy", "PRIVACY POLICY", (260, 52), (0, -30), BLUE,
                         [self.policy("OnButtonLinks")]),
            agree, arrow_a, arrow_b, accept,
            small_button(b, "ButtonQuit", "QUIT", (140, 46), (360, 200), RED,
                         [self.policy("OnButtonOptOutQuit")])])
        return b.obj("StartPolicy", [stretch(b)], [
            b.obj("Dim", [stretch(b), image(b, DIM)]), card], active=False)


def privacy_canvas(b, select_team=None, start_dialog=True, banner_holder=None,
                   banner_corner=(0, 1)):
    """The privacy canvas of a scene and its banner object (for the HUDs that hide it). With
    `banner_holder` the banner goes below that object instead (a pause panel, so it shows
    only there); `banner_corner` is the screen corner it sits in (x, y fractions, y down)."""
    return PrivacyUi(b, select_team, start_dialog, banner_holder, banner_corner).build()


def house_ad():
    b = Builder()
    root_id = b.ids.next()
    close = call({"id": root_id}, "HouseAdCard", "OnButtonClose")
    title = text(b, "Title", "", 64, (760, 90), (0, -60), GOLD)
    message = text(b, "Message", "", 28, (760, 60), (0, 30), WHITE)
    footer = text(b, "Footer", "", 18, (760, 30), (0, 180), SOFT)
    card = b.obj("Card", [rect(b, (0.5, 0.5), (900, 460)), image(b, CARD, "Panel")], [
        text(b, "Tag", "AD", 20, (60, 30), (-400, -200), SOFT),
        title, message, footer,
        small_button(b, "ButtonClose", "X", (64, 64), (405, -195), RED, [close])])
    root = canvas(b, "HouseAd", 100, [b.obj("Dim", [stretch(b), image(b, DIM)]), card],
                  [b.comp("HouseAdCard", _title=ref(title["components"][1]),
                          _message=ref(message["components"][1]),
                          _footer=ref(footer["components"][1]))])
    root["id"] = root_id
    return root


def rate_prompt():
    b = Builder()
    root_id = b.ids.next()
    view = {"id": root_id}
    title = text(b, "Title", "", 48, (700, 70), (0, -120), WHITE)
    message = text(b, "Message", "", 24, (720, 90), (0, -30), SOFT)
    buttons = [
        small_button(b, "ButtonRateNow", "Rate now", (220, 60), (-240, 110), GREEN,
                     [call(view, "RatePromptView", "OnButtonRateNow")]),
        small_button(b, "ButtonRemindLater", "Remind me later", (220, 60), (0, 110), GREY,
                     [call(view, "RatePromptView", "OnButtonRemindLater")]),
        small_button(b, "ButtonNeverAsk", "Never ask again", (220, 60), (240, 110), RED,
                     [call(view, "RatePromptView", "OnButtonNeverAsk")]),
    ]
    card = b.obj("Card", [rect(b, (0.5, 0.5), (820, 380)), image(b, CARD, "Panel")],
                 [title, message, *buttons])
    root = canvas(b, "RatePrompt", 90, [b.obj("Dim", [stretch(b), image(b, DIM)]), card],
                  [b.comp("RatePromptView", _title=ref(title["components"][1]),
                          _message=ref(message["components"][1]))])
    root["id"] = root_id
    return root


def consent_test_scene():
    """A team selection stand-in under the consent dialog, for the dialog's tests."""
    b = Builder()
    select_team = b.obj("SelectTeam", [stretch(b)], [
        text(b, "Title", "CHOOSE YOUR SIDE", 48, (800, 70), (0, -120), WHITE),
        panel_button(b, "ButtonSwat", "SWAT", (300, 76), (0, 20), BLUE, [])])
    menu = canvas(b, "Canvas", 0, [b.obj("Backdrop", [stretch(b), image(b, [0.12, 0.14, 0.2, 1])]),
                                   select_team])
    privacy, _ = privacy_canvas(b, select_team)
    review = b.obj("Review", [b.comp("Review")])
    camera = b.obj("Camera", [b.comp("Camera")], position=(0, 2, -6))
    return {"objects": [menu, privacy, review, camera]}


def preview_room(templates, heading):
    """A room to look at characters in: the preview tools, the scene list, and two smoothed
    copies of a roughened sphere (plain Laplacian on the left, HC on the right)."""
    b = Builder()
    stand = b.obj("Stand", [], position=(0, 0, 0), rotation=(0, 180, 0))
    tools = b.obj("Tools", [b.comp("CharacterPreview", _templates=templates, _stand=ref(stand)),
                            b.comp("ScenesMenu"), b.comp("ScreenShotMaker")])
    floor = b.obj("Floor", [b.comp("MeshRenderer", mesh="Plane", material="Arena/Floor")],
                  scale=(0.6, 1, 0.6))
    spheres = [
        b.obj(f"Smoothed{method}", [
            b.comp("MeshRenderer", mesh="Sphere", material="Team/Special"),
            b.comp("MeshSmoother", method=method, passes=8, noise=0.12)],
            position=(x, 0.6, 1.5), scale=(0.8, 0.8, 0.8))
        for method, x in (("Laplacian", -1.6), ("HC", 1.6))]
    title = canvas(b, "Canvas", 0, [text(b, "Heading", heading, 28, (600, 40), (0, 320), SOFT)])
    camera = b.obj("Camera", [b.comp("Camera", fieldOfView=50)], position=(0, 1.5, -4.2),
                   rotation=(8, 0, 0), tag="MainCamera")
    sun = b.obj("Sun", [b.comp("Light", color=[1, 0.97, 0.9], intensity=1.1)],
                rotation=(50, -30, 0))
    return {"settings": {"render": {"ambient": [0.5, 0.52, 0.58]}},
            "objects": [camera, sun, floor, stand, tools, *spheres, title]}


def main():
    write_json("Resources/Services/HouseAd.json", {"object": house_ad()})
    write_json("Resources/Services/RatePrompt.json", {"object": rate_prompt()})
    write_json("Scenes/ConsentTest.json", consent_test_scene())
    write_json("Scenes/MainCharacter.json",
               preview_room(["Game/Stickman", "Game/Ragdoll"],
                            "PLAYER CHARACTERS"))
    write_json("Scenes/BadGuy.json",
               preview_room(["Game/EnemyBlue", "Game/EnemyRed", "Game/EnemyZombie",
                             "Game/EnemyMelee", "Game/EnemySpider", "Game/TrainingDummy"],
                            "ENEMIES"))


if __name__ == "__main__":
    main()
