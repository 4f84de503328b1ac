"""The shared colours of the Deep Fin look: bright cartoon sea, dark navy outlines."""

OUTLINE = "#12263f"          # every shape's rim
WHITE = "#ffffff"
GOLD = "#ffc531"
GOLD_DARK = "#b9780f"
GOLD_LIGHT = "#fff1a6"
SAND = "#f3d08c"
SAND_DARK = "#c99a55"

# Bomb colours, shared by torpedoes, board buttons and cool-down circles.
BOMB = {
    "slow": "#2fc4b2",      # blue-green
    "ice": "#a9e4ff",       # pale blue
    "toxic": "#6fd23a",     # green
    "electric": "#ffd81f",  # yellow
}

# Button families (menu and popups).
BUTTON = {
    "green": "#52c93a",
    "orange": "#ff9a1f",
    "blue": "#2f9be8",
    "purple": "#9a5ce0",
    "red": "#ee4c4c",
    "teal": "#1fb8b0",
    "grey": "#8c9aa8",
}

PANEL = "#1d6fa8"
PANEL_LIGHT = "#4fb3e8"
PANEL_INNER = "#d9f4ff"
