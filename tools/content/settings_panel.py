"""The player's settings panel, built into every scene that offers it (the main menu and the
pause panels of the arena and the levels) from the survival generator's building blocks.

    from settings_panel import settings_panel
    canvas_children.append(settings_panel(b))
    ... call(panel, "SettingsPanel", "Open")

The panel starts hidden; its SettingsPanel component fills it from the settings store when it
opens. The layout is described in README.md ("Settings").
"""

from survival import DARK, GOLD, WHITE, call, image, label, rect, ref, stretch, text_object

PANEL = [0.08, 0.1, 0.15, 0.97]
ROW_TEXT = [0.86, 0.88, 0.92, 1]
BUTTON = [0.22, 0.3, 0.46, 0.95]
BACK = [0.16, 0.6, 0.32, 0.95]
ON = [0.3, 0.85, 0.45, 1]

# In the order of the game's VolumeControl values.
VOLUMES = [("Master", "MASTER VOLUME"), ("Music", "MUSIC VOLUME"), ("Effects", "EFFECTS VOLUME")]

# In the order of the game's kRemappableControls.
CONTROLS = [("WalkForward", "WALK FORWARD"), ("WalkBack", "WALK BACK"), ("TurnLeft", "TURN LEFT"),
            ("TurnRight", "TURN RIGHT"), ("Fire", "SHOOT"), ("TurnAround", "TURN AROUND"),
            ("RobotFire", "ENERGY BALL"), ("Speech", "SPEECH"), ("Pause", "PAUSE")]

LEFT = -250
ROW_TOP = -190
ROW_STEP = 64
# The controls column: a caption, the keys and the gamepad buttons of each control.
RIGHT = 70
KEY_X = 320
PAD_X = 500
CONTROL_TOP = -200
CONTROL_STEP = 46


class Panel:
    def __init__(self, b):
        self.b = b
        self.root = b.obj("SettingsPanel", [stretch(b)], active=False)
        self.wiring = {}

    def bind(self, method, arg=None):
        return [call(self.root, "SettingsPanel", method, arg)]

    def row_label(self, text, y):
        b = self.b
        return b.obj("Label", [rect(b, (0.5, 0.5), (300, 50), (LEFT - 160, y)),
                               label(b, text, 24, ROW_TEXT, "MiddleLeft")])

    def button(self, name, text, size, offset, bindings, color=BUTTON, font=26):
        b = self.b
        caption = b.obj("Label", [stretch(b), label(b, text, font, WHITE)])
        return b.obj(name, [rect(b, (0.5, 0.5), size, offset), image(b, color, "Pill"),
                            b.comp("UiButton", onClick=bindings)], [caption]), caption

    def volume_row(self, index, name, text):
        b = self.b
        y = ROW_TOP + index * ROW_STEP
        fill = b.obj("Fill", [stretch(b, 3), image(b, GOLD, raycast=False)])
        bar = b.obj("Bar", [rect(b, (0.5, 0.5), (190, 24), (LEFT + 140, y)),
                            image(b, DARK, raycast=False),
                            b.comp("UiBar", fill=ref(fill), value=1)], [fill])
        down, _ = self.button("ButtonDown", "-", (56, 48), (LEFT + 10, y),
                              self.bind("OnVolumeDown", index))
        up, _ = self.button("ButtonUp", "+", (56, 48), (LEFT + 270, y),
                            self.bind("OnVolumeUp", index))
        self.wiring.setdefault("_volumeBars", []).append(ref(bar))
        return b.obj(f"Volume{name}", [stretch(b)], [self.row_label(text, y), down, bar, up])

    def toggle_row(self, name, text, index, field):
        b = self.b
        y = ROW_TOP + index * ROW_STEP
        mark = b.obj("Checkmark", [stretch(b, 9), image(b, ON, raycast=False)])
        toggle = b.comp("UiToggle", checkmark=ref(mark))
        box = b.obj("Toggle", [rect(b, (0.5, 0.5), (48, 48), (LEFT + 10, y)),
                               image(b, DARK), toggle], [mark])
        self.wiring[field] = ref(toggle)
        return b.obj(name, [stretch(b)], [self.row_label(text, y), box])

    def size_row(self, index):
        y = ROW_TOP + index * ROW_STEP
        button, caption = self.button("ButtonSize", "1280 x 720", (220, 48), (LEFT + 85, y),
                                      self.bind("OnNextWindowSize"), font=24)
        self.wiring["_windowSizeText"] = ref(caption["components"][1])
        return self.b.obj("WindowSize", [stretch(self.b)],
                          [self.row_label("WINDOW SIZE", y), button])

    def control_row(self, remapper, index, name, text):
        b = self.b
        y = CONTROL_TOP + index * CONTROL_STEP
        caption = b.obj("Label", [rect(b, (0.5, 0.5), (230, 40), (RIGHT + 115, y)),
                                  label(b, text, 20, ROW_TEXT, "MiddleLeft")])
        key, key_text = self.button("ButtonKey", "", (170, 40), (KEY_X, y),
                                    [call(remapper, "ControlRemapper", "OnRemapKey", index)],
                                    font=17)
        pad, pad_text = self.button("ButtonGamepad", "", (170, 40), (PAD_X, y),
                                    [call(remapper, "ControlRemapper", "OnRemapButton", index)],
                                    font=17)
        self.controls.setdefault("_keyTexts", []).append(ref(key_text["components"][1]))
        self.controls.setdefault("_buttonTexts", []).append(ref(pad_text["components"][1]))
        return b.obj(f"Control{name}", [stretch(b)], [caption, key, pad])

    def controls_column(self):
        b = self.b
        remapper = b.obj("Controls", [stretch(b)])
        self.controls = {}
        heading = [b.obj(name, [rect(b, (0.5, 0.5), (170, 36), (x, CONTROL_TOP - 42)),
                                label(b, text, 20, GOLD)])
                   for name, text, x in (("KeyHeading", "KEYBOARD", KEY_X),
                                         ("GamepadHeading", "GAMEPAD", PAD_X))]
        rows = [self.control_row(remapper, i, name, text)
                for i, (name, text) in enumerate(CONTROLS)]
        hint = b.obj("Hint", [rect(b, (0.5, 0.5), (560, 36), (RIGHT + 250, 220)),
                              label(b, "", 18, ROW_TEXT)])
        reset, _ = self.button("ButtonReset", "DEFAULT CONTROLS", (250, 56), (425, 290),
                               [call(remapper, "ControlRemapper", "OnResetControls")], font=22)
        self.controls["_hintText"] = ref(hint["components"][1])
        remapper["components"].append(b.comp("ControlRemapper", **self.controls))
        remapper["children"] = [*heading, *rows, hint, reset]
        return remapper

    def build(self):
        b = self.b
        rows = [self.volume_row(i, name, text) for i, (name, text) in enumerate(VOLUMES)]
        rows += [
            self.toggle_row("Fullscreen", "FULLSCREEN", 3, "_fullscreenToggle"),
            self.size_row(4),
            self.toggle_row("VerticalSync", "VERTICAL SYNC", 5, "_vsyncToggle"),
            self.toggle_row("PauseInBackground", "PAUSE IN BACKGROUND", 6,
                            "_pauseOnFocusLossToggle"),
        ]
        back, _ = self.button("ButtonBack", "BACK", (260, 64), (0, 290), self.bind("Close"),
                              BACK, 30)
        box = b.obj("Box", [rect(b, (0.5, 0.5), (1160, 700), (0, 0)), image(b, PANEL, "Panel")],
                    [text_object(b, "Title", "SETTINGS", 48, (600, 70), offset=(0, -300)),
                     *rows, self.controls_column(), back])
        self.root["components"].append(b.comp("SettingsPanel", **self.wiring))
        self.root["children"] = [b.obj("Dim", [stretch(b), image(b, [0.02, 0.03, 0.06, 0.6])]),
                                 box]
        return self.root


def settings_panel(b):
    """The hidden panel; bind a button to call(panel, "SettingsPanel", "Open") to show it."""
    return Panel(b).build()
