"""ShopScene.csb: the shop screen. The code looks up the rows "item_1".."item_4" (weapons tab) and
"item_8" (get-coin tab) and, inside each row, its labels and buttons by name; every other name here is
decoration. Layout, top to bottom: a bar with the coin balance, the title and the close button; the two
tab buttons at the panel's top corners (mirror-symmetric, since the panel is flipped for the get-coin
tab); the panel with the four weapon rows, or the single Watch Video row."""

import math

from scenedoc import (DESIGN_H, DESIGN_W, FPS, animation, button, document, key, node, picture_size, sprite,
                      text, track)

BOMBS = (("slow", "Slow", 7), ("ice", "Ice", 10), ("toxic", "Toxic", 15), ("electric", "Electric", 15))
GET_COIN_ROW = 8
ROW_Z = 3
TOP_BAR_Y = DESIGN_H - 44
MARGIN = 24
TAB_OVERLAP = 10
LOOP_FRAMES = 2 * FPS
TITLE_BOB = 6
WHITE, YELLOW, DARK, PRICE = (255, 255, 255), (255, 226, 80), (12, 52, 96), (196, 110, 0)
OUTLINE = {"color": list(DARK), "width": 2}
# The coin balance looks as on the menu and in the game (makeCoinCountLabel in the game's LayerText):
# gold, 35 units, centred on the box's bar right of its coin.
COIN_COUNT_COLOR, COIN_COUNT_SIZE = (255, 222, 41), 35
# Row pictures sit centred on the ring drawn at this x in img_shop_row.png (tools/art ui.SHOP_ROW_RING_X),
# each fitted into the same box.
ROW_RING_X = 66
PICTURE_BOX = (120, 76)
# The slow bomb showcase in row 1: its picture, and the largest scale the shop animates it to (the shop
# draws img_slow.png behind it as its glow).
SHOWCASE_PICTURE = "img_slow_showcase.png"
SHOWCASE_PEAK_SCALE = 1.2
TEXT_X = 164
# Room between the quantity stepper's buttons for a three-digit quantity, and from the stepper to the price.
STEPPER_GAP = 72
STEPPER_TO_PRICE = 24


def fit_scale(size, box_w, box_h):
    """Uniform scale (at most 1) that fits a picture of size into a box_w x box_h box."""
    return min(1.0, box_w / size[0], box_h / size[1])


def label(name, value, position, size, color=WHITE, font="fonts/GROBOLD.ttf", **fields):
    """A label over the sea: light colour with a dark outline."""
    return text(name, value, position, font=font, size=size, color=color, outline=OUTLINE, **fields)


def row_label(name, value, position, size, color, font="fonts/GROBOLD.ttf", anchor=(0, 0.5)):
    """A label on a light row plate: dark colour, no outline, left-aligned unless told otherwise."""
    return text(name, value, position, font=font, size=size, color=color, anchor=list(anchor))


def price_and_buy(row_w, row_h, amount_text, picture):
    """The right end of a row: coin picture, price label "lb_coin" (when given) and the "btn_buy" button
    (its picture carries its caption)."""
    buy_w = picture_size(picture)[0]
    buy_x = row_w - MARGIN - buy_w / 2
    parts = [button("btn_buy", picture, [buy_x, row_h / 2])]
    left = buy_x - buy_w / 2
    if amount_text is not None:
        coin_size = picture_size("img_coin.png")
        coin_scale = fit_scale(coin_size, 36, 36)
        coin_x = buy_x - buy_w / 2 - 110
        parts.append(sprite("img_price_coin", "img_coin.png", [coin_x, row_h / 2], scale=[coin_scale] * 2))
        parts.append(row_label("lb_coin", amount_text, [coin_x + 24, row_h / 2], 28, PRICE))
        left = coin_x - 18
    return parts, left


def weapon_row(number, bomb, title, price, center):
    row_w, row_h = picture_size("img_shop_row.png")
    pic_pos = [ROW_RING_X, row_h / 2]
    if number == 1:
        # The wrapper's scale fits the showcase's peak into the box; the shop animates the inner sprite.
        size = picture_size(SHOWCASE_PICTURE)
        peak_box = [side / SHOWCASE_PEAK_SCALE for side in PICTURE_BOX]
        showcase = sprite("img_slow_9", SHOWCASE_PICTURE, [size[0] / 2, size[1] / 2])
        img = node(name="img", size=list(size), anchor=[0.5, 0.5], position=pic_pos,
                   scale=[fit_scale(size, *peak_box)] * 2, children=[showcase])
    else:
        picture = "img_%s.png" % bomb
        img = sprite("img", picture, pic_pos, scale=[fit_scale(picture_size(picture), *PICTURE_BOX)] * 2)
    children = [
        img,
        row_label("lb_name", title, [TEXT_X, row_h * 0.66], 26, DARK),
        row_label("lb_owned", "Owned:", [TEXT_X, row_h * 0.28], 20, DARK, font="fonts/UTM American Sans.ttf"),
        row_label("lb_counted", "0", [TEXT_X + 80, row_h * 0.28], 22, PRICE),
    ]
    buy_parts, price_left = price_and_buy(row_w, row_h, str(price), "btn_shop_buy.png")
    step_w = picture_size("btn_shop_add.png")[0]
    add_x = price_left - STEPPER_TO_PRICE - step_w / 2
    sub_x = add_x - step_w - STEPPER_GAP
    children += [
        button("btn_sub", "btn_shop_sub.png", [sub_x, row_h / 2]),
        row_label("lb_count", "1", [(sub_x + add_x) / 2, row_h / 2], 30, DARK, anchor=[0.5, 0.5]),
        button("btn_add", "btn_shop_add.png", [add_x, row_h / 2]),
    ] + buy_parts
    return sprite("item_%d" % number, "img_shop_row.png", center, z=ROW_Z, children=children)


def get_coin_row(center):
    row_w, row_h = picture_size("img_shop_row.png")
    pack_size = picture_size("coinpack.png")
    pack = sprite("img_coinpack", "coinpack.png", [ROW_RING_X, row_h / 2],
                  scale=[fit_scale(pack_size, *PICTURE_BOX)] * 2)
    info = row_label("lb_video", "Watch a video, earn free coins!", [TEXT_X, row_h / 2], 24, DARK)
    buy_parts, _ = price_and_buy(row_w, row_h, None, "btn_shop_watch.png")
    return sprite("item_%d" % GET_COIN_ROW, "img_shop_row.png", center, visible=False, z=ROW_Z,
                  children=[pack, info] + buy_parts)


def top_bar():
    # The box draws its own coin, as on the menu and in the game.
    box_w, box_h = picture_size("img_boxcoin.png")
    total = label("lb_total_coins", "0", [box_w * 0.6, box_h * 0.43], COIN_COUNT_SIZE, COIN_COUNT_COLOR)
    close_w, _ = picture_size("btn_shop_close.png")
    return [
        sprite("img_coin_box", "img_boxcoin.png", [MARGIN + box_w / 2, TOP_BAR_Y], children=[total]),
        label("title", "SHOP", [DESIGN_W / 2, TOP_BAR_Y], 52, YELLOW),
        button("btn_close", "btn_shop_close.png", [DESIGN_W - MARGIN - close_w / 2, TOP_BAR_Y]),
    ]


def layout():
    """Positions of the panel and tabs, computed down from the top bar."""
    panel_w, panel_h = picture_size("img_shop_panel.png")
    tab_w, tab_h = picture_size("btn_tab_weapons.png")
    tab_y = TOP_BAR_Y - 40 - 4 - tab_h / 2
    panel_top = tab_y - tab_h / 2 + TAB_OVERLAP
    panel_center = [DESIGN_W / 2, panel_top - panel_h / 2]
    tab_dx = panel_w / 2 - 40 - tab_w / 2
    return panel_center, (panel_w, panel_h), tab_y, tab_dx


def build():
    panel_center, (panel_w, panel_h), tab_y, tab_dx = layout()
    row_h = picture_size("img_shop_row.png")[1]
    gap = (panel_h - len(BOMBS) * row_h) / (len(BOMBS) + 1)
    panel_top = panel_center[1] + panel_h / 2
    row_centers = [[DESIGN_W / 2, panel_top - gap * (k + 1) - row_h * (k + 0.5)] for k in range(len(BOMBS))]
    rows = [weapon_row(k + 1, bomb, title, price, row_centers[k])
            for k, (bomb, title, price) in enumerate(BOMBS)]
    tabs = [button("btn_weapons", "btn_tab_weapons.png", [DESIGN_W / 2 - tab_dx, tab_y], z=2),
            button("btn_getcoin", "btn_tab_getcoin.png", [DESIGN_W / 2 + tab_dx, tab_y], opacity=180)]
    panel = sprite("img_bg2", "img_shop_panel.png", panel_center, z=1)
    root = node(name="ShopScene", size=[DESIGN_W, DESIGN_H],
                children=[panel] + tabs + top_bar() + rows + [get_coin_row(panel_center)])

    title_keys = [key(f, [DESIGN_W / 2, TOP_BAR_Y + TITLE_BOB * math.sin(2 * math.pi * f / LOOP_FRAMES)])
                  for f in list(range(0, LOOP_FRAMES, 10)) + [LOOP_FRAMES - 1]]
    tracks = [track("title", "position", title_keys)]
    return document(root, LOOP_FRAMES, [animation("idle", 0, LOOP_FRAMES - 1)], tracks)
