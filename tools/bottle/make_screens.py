#!/usr/bin/env python3
# Writes the bottle game's screen templates, assets/bottle/ui/*.prefab.json (all but the waiting overlay):
# their layout, colours and references in one place. Run it after changing a layout here; the JSON files are
# what the game loads.
import json, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'bottle', 'ui')

INK = '#2E3A59'; WHITE = '#FFFFFF'; ACCENT = '#FF8A5B'; GREEN = '#3DBE7E'; GEM = '#39C6F4'
GOLD = '#FFC23D'; DIM = [0.07, 0.09, 0.18, 0.62]; PILL = [0.12, 0.16, 0.3, 0.55]; RED = '#F0455A'

def rect(anchor=None, size=None, pos=None, pivot=None, amin=None, amax=None):
    f = {}
    if anchor is not None:
        f['anchorMin'] = anchor; f['anchorMax'] = anchor
    if amin is not None:
        f['anchorMin'] = amin; f['anchorMax'] = amax
    if pivot is not None:
        f['pivot'] = pivot
    if size is not None:
        f['sizeDelta'] = size
    if pos is not None:
        f['anchoredPosition'] = pos
    return {'type': 'RectTransform', 'fields': f}

def stretched():
    return rect(amin=[0, 0], amax=[1, 1], size=[0, 0])

def node(name, transform, components=None, children=None, active=None, rotation=None):
    n = {'name': name, 'layer': 'UI', 'transform': dict(transform)}
    if rotation is not None:
        n['transform']['rotation'] = rotation
    if active is not None:
        n['active'] = active
    if components:
        n['components'] = components
    if children:
        n['children'] = children
    return n

def image(color, shape='RoundedRect', radius=0, raycast=True, **extra):
    f = {'color': color, 'shape': shape, 'cornerRadius': radius, 'raycastTarget': raycast}
    f.update(extra)
    return {'type': 'Image', 'fields': f}

def text(value='', size=48, color=INK, align='MiddleCenter', wrap=True):
    return {'type': 'Text', 'fields': {'text': value, 'fontSize': size, 'color': color, 'alignment': align, 'wrap': wrap}}

def loc(key):
    return {'type': 'LocalizedText', 'fields': {'key': key}}

def label(name, transform, key=None, value='', size=48, color=INK, align='MiddleCenter'):
    comps = [text(value, size, color, align)]
    if key:
        comps.append(loc(key))
    return node(name, transform, comps)

def calls(*pairs):
    return {'type': 'UIButtonCalls', 'fields': {'onClick': [{'target': t, 'method': m} for t, m in pairs]}}

def button(name, transform, color, radius, on_click, children=None, shape='RoundedRect'):
    return node(name, transform, [image(color, shape, radius), {'type': 'Button', 'fields': {'pressedColor': [0.85, 0.85, 0.85, 1]}}, calls(*on_click)], children)

def shadowed(name, transform, color, radius, inner_children, shape='RoundedRect'):
    """A card with a soft drop shadow under it (a darker copy 10 units lower)."""
    return node(name, transform, None, [
        node('Shadow', rect(amin=[0, 0], amax=[1, 1], size=[0, 0], pos=[0, -10]), [image([0, 0, 0, 0.18], shape, radius, raycast=False)]),
        node('Face', stretched(), [image(color, shape, radius)], inner_children),
    ])

def gem_icon(name, transform, size=56):
    """A gem: a square turned by 45 degrees with a lighter facet."""
    side = size * 0.62
    return node(name, transform, None, [
        node('Stone', rect(size=[side, side]), [image(GEM, 'RoundedRect', side * 0.14, raycast=False)], [
            node('Facet', rect(anchor=[0.5, 0.5], size=[side * 0.42, side * 0.42], pos=[-side * 0.16, side * 0.16]),
                 [image([1, 1, 1, 0.55], 'RoundedRect', side * 0.08, raycast=False)]),
        ], rotation=[0, 0, 45]),
    ])

def gem_pill(name, transform, value_name='Value'):
    return node(name, transform, [image(PILL, 'RoundedRect', 48, raycast=False)], [
        gem_icon('Icon', rect(anchor=[0, 0.5], size=[80, 80], pos=[50, 0]), size=64),
        label(value_name, rect(amin=[0, 0], amax=[1, 1], size=[-120, 0], pos=[40, 0]), value='0', size=50, color=WHITE, align='MiddleLeft'),
    ])

def HUD_PILL():
    return rect(anchor=[1, 1], size=[220, 86], pos=[-140, -80])

def write(name, tree):
    with open(os.path.join(OUT, name + '.prefab.json'), 'w', encoding='utf-8') as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write('\n')

def screen_root(name, component, fields, children, extra=None):
    comps = [{'type': component, 'fields': fields}]
    if extra:
        comps += extra
    return {'name': name, 'layer': 'UI', 'transform': stretched(), 'components': comps, 'children': children}

# ---- main menu -------------------------------------------------------------------------------------------

def round_icon_button(name, pos, glyph, on_click, anchor=(0, 0.5), color=WHITE, glyph_color=INK, size=112, children=None):
    kids = [label('Glyph', stretched(), value=glyph, size=int(size * 0.5), color=glyph_color)]
    if children:
        kids += children
    return button(name, rect(anchor=list(anchor), size=[size, size], pos=pos), color, size / 2, on_click, kids, shape='Circle')

settings_panel = node('SettingsPanel', rect(anchor=[0, 0.5], pivot=[0, 0.5], size=[520, 96], pos=[76, 0]),
    [{'type': 'SettingsPanel', 'fields': {
        'settingsBg': 'View/TopBar/SettingsPanel/Bg', 'soundButtonTransform': 'View/TopBar/SettingsPanel/btn-sound',
        'vibroButtonTransform': 'View/TopBar/SettingsPanel/btn-vibro', 'thirdButtonTransform': 'View/TopBar/SettingsPanel/btn-rate',
        'timeToShowPanel': 0.14, 'panelWidth': 340}}],
    [
        node('Bg', rect(anchor=[0, 0.5], pivot=[0, 0.5], size=[45, 96], pos=[0, 0]), [image([1, 1, 1, 0.92], 'RoundedRect', 48, raycast=False)]),
        button('btn-sound', rect(anchor=[0, 0.5], size=[80, 80], pos=[170, 0]), '#EAF4FB', 40, [('', 'OnSoundBtnClick')], [
            node('SoundIcon', stretched(), None, [
                label('On', stretched(), value='♪', size=54, color=INK),
                node('Off', stretched(), None, [
                    label('Note', stretched(), value='♪', size=54, color=[0.18, 0.23, 0.35, 0.35]),
                    node('Slash', rect(size=[76, 9]), [image(RED, 'RoundedRect', 4, raycast=False)], rotation=[0, 0, 45]),
                ]),
            ]),
        ], shape='Circle'),
        button('btn-vibro', rect(anchor=[0, 0.5], size=[80, 80], pos=[270, 0]), '#EAF4FB', 40, [('', 'OnVibroBtnClick')], [
            node('VibroIcon', stretched(), None, [
                label('On', stretched(), value='≋', size=50, color=INK),
                node('Off', stretched(), None, [
                    label('Wave', stretched(), value='≋', size=50, color=[0.18, 0.23, 0.35, 0.35]),
                    node('Slash', rect(size=[76, 9]), [image(RED, 'RoundedRect', 4, raycast=False)], rotation=[0, 0, 45]),
                ]),
            ]),
        ], shape='Circle'),
        node('btn-rate', rect(anchor=[0, 0.5], size=[80, 80], pos=[270, 0]), [image('#EAF4FB', 'Circle', 40)], [
            label('Glyph', stretched(), value='★', size=50, color=GOLD)]),
    ])

main_menu = screen_root('MainMenuScreen', 'MainMenuUI', {
    'screenType': 'MainMenuScreen', 'rootView': 'View', 'animatorUI': None,
    'topPanelRectTr': 'View/TopBar', 'diamondsValueText': 'View/Gems/Value',
    'settingsPanel': 'View/TopBar/SettingsPanel', 'enoughMoneyIconRoot': 'View/Bottom/btn-shop/Marker',
    'soundIcon': 'View/TopBar/SettingsPanel/btn-sound/SoundIcon',
    'soundOnSprite': 'View/TopBar/SettingsPanel/btn-sound/SoundIcon/On',
    'soundOffSprite': 'View/TopBar/SettingsPanel/btn-sound/SoundIcon/Off',
    'vibroIcon': 'View/TopBar/SettingsPanel/btn-vibro/VibroIcon',
    'vibroOnSprite': 'View/TopBar/SettingsPanel/btn-vibro/VibroIcon/On',
    'vibroOffSprite': 'View/TopBar/SettingsPanel/btn-vibro/VibroIcon/Off'},
    [node('View', stretched(), None, [
        node('TopBar', rect(amin=[0, 1], amax=[1, 1], size=[0, 150], pos=[0, -80]), None, [
            settings_panel,
            button('btn-settings', rect(anchor=[0, 0.5], size=[112, 112], pos=[100, 0]), WHITE, 56, [('View/TopBar/SettingsPanel', 'ChangeSate')], [
                node('Dot' + str(i), rect(anchor=[0.5, 0.5], size=[18, 18], pos=[x, 0]), [image(INK, 'Circle', 0, raycast=False)])
                for i, x in enumerate((-26, 0, 26))], shape='Circle'),
        ]),
        node('Level', rect(anchor=[0.5, 1], size=[700, 130], pos=[0, -300]), None, [
            node('Shadow', rect(amin=[0, 0], amax=[1, 1], size=[0, 0], pos=[0, -5]), [text('', 96, [0.1, 0.15, 0.3, 0.25]), {'type': 'LevelNumberLabel'}]),
            node('Label', stretched(), [text('', 96, WHITE), {'type': 'LevelNumberLabel'}]),
        ]),
        # Where the play HUD has its counter, which stays on screen under the menus: the two coincide.
        gem_pill('Gems', HUD_PILL()),
        node('Bottom', rect(anchor=[0.5, 0], size=[1000, 520], pos=[0, 270]), None, [
            label('Hint', rect(anchor=[0.5, 1], size=[900, 60], pos=[0, 22]), key='tap_to_play', size=40, color=[0.18, 0.23, 0.35, 0.75]),
            shadowed('PlayCard', rect(anchor=[0.5, 1], size=[620, 170], pos=[0, -125]), GREEN, 85, [], shape='RoundedRect'),
            button('btn-play', rect(anchor=[0.5, 1], size=[620, 170], pos=[0, -125]), GREEN, 85, [('', 'OnPlayClick')], [
                label('Text', stretched(), key='play', size=72, color=WHITE)]),
            button('btn-shop', rect(anchor=[0.5, 0], size=[280, 150], pos=[-320, 95]), WHITE, 40, [('', 'OnShopBtnClick')], [
                gem_icon('Glyph', rect(anchor=[0.5, 0.5], size=[80, 80], pos=[0, 24]), size=62),
                label('Text', rect(anchor=[0.5, 0.5], size=[260, 60], pos=[0, -36]), key='shop', size=42),
                node('Marker', rect(anchor=[1, 1], size=[54, 54], pos=[-10, -10]), [image(RED, 'Circle', 0, raycast=False)], [
                    label('Mark', stretched(), value='!', size=38, color=WHITE)]),
            ]),
            button('btn-vip', rect(anchor=[0.5, 0], size=[280, 150], pos=[0, 95]), '#FFE8A8', 40, [('', 'OnVipModeBtnClick')], [
                label('Glyph', rect(anchor=[0.5, 0.5], size=[260, 70], pos=[0, 24]), value='★', size=60, color='#E0A100'),
                label('Text', rect(anchor=[0.5, 0.5], size=[260, 60], pos=[0, -36]), key='vip_mode', size=38, color='#7A5400'),
            ]),
            button('btn-home', rect(anchor=[0.5, 0], size=[280, 150], pos=[320, 95]), WHITE, 40, [('', 'OnSettingsBtnClick')], [
                label('Glyph', rect(anchor=[0.5, 0.5], size=[260, 60], pos=[0, 22]), value='←', size=52, color=ACCENT),
                label('Text', rect(anchor=[0.5, 0.5], size=[260, 60], pos=[0, -36]), key='hub', size=42),
            ]),
        ]),
    ])],
    extra=[{'type': 'MuteController'}])
write('MainMenuScreen', main_menu)

# ---- play HUD --------------------------------------------------------------------------------------------

def level_circle(name, pos, color):
    return node(name, rect(anchor=[0.5, 0.5], size=[92, 92], pos=pos), [image(color, 'Circle', 0, raycast=False)], [
        label('Text', stretched(), value='1', size=46, color=WHITE)])

hud = screen_root('GamePlayHUD', 'BottleGamePlayUI', {
    'screenType': 'GamePlayHUD', 'rootView': 'View', 'animatorUI': None,
    'levelProgress': 'LevelBar', 'gemsLabel': 'Gems/Value'},
    [
        node('View', stretched()),
        node('LevelBar', rect(anchor=[0.5, 1], size=[452, 92], pos=[0, -80]),
            [{'type': 'LevelProgressUI', 'fields': {'labelA': 'LevelBar/A/Text', 'labelB': 'LevelBar/B/Text', 'levelProgress': 'LevelBar/Track/Fill'}}],
            [
                node('Track', rect(anchor=[0.5, 0.5], size=[300, 34]), [image([1, 1, 1, 0.9], 'RoundedRect', 17, raycast=False)], [
                    node('Fill', rect(anchor=[0.5, 0.5], size=[288, 22]), [image(ACCENT, 'RoundedRect', 11, raycast=False, fillMethod='Horizontal', fillAmount=0)]),
                ]),
                level_circle('A', [-180, 0], ACCENT),
                level_circle('B', [180, 0], [0.18, 0.23, 0.35, 0.55]),
            ]),
        gem_pill('Gems', HUD_PILL()),
    ])
write('GamePlayHUD', hud)

# ---- second chance ---------------------------------------------------------------------------------------

second = screen_root('SecondChanceScreen', 'SecondChanceScreen', {
    'screenType': 'SecondChanceScreen', 'rootView': 'View', 'animatorUI': 'View/Card',
    'noThanksBtn': 'View/btn-nothanks', 'diamondsValueText': 'View/Gems/Value',
    'completePercentText': 'View/Card/Face/Percent', 'secondChanceRoot': 'View/Card/Face/Offer',
    'secondChanceTimeImage': 'View/Card/Face/Offer/Timer/Ring', 'secondChanceTime': 3.0, 'showThanksDelay': 1.0},
    [node('View', stretched(), [image(DIM, 'Rect')], [
        gem_pill('Gems', HUD_PILL()),
        node('Card', rect(anchor=[0.5, 0.5], size=[860, 980], pos=[0, 60]), [{'type': 'Animator', 'fields': {'controller': 'anim/ScreenShowHide'}}], [
            node('Shadow', rect(amin=[0, 0], amax=[1, 1], size=[0, 0], pos=[0, -14]), [image([0, 0, 0, 0.22], 'RoundedRect', 64, raycast=False)]),
            node('Face', stretched(), [image(WHITE, 'RoundedRect', 64)], [
                label('Title', rect(anchor=[0.5, 1], size=[780, 110], pos=[0, -110]), key='second_chance', size=70, color=INK),
                label('Percent', rect(anchor=[0.5, 1], size=[600, 150], pos=[0, -260]), value='0%', size=120, color=ACCENT),
                label('Done', rect(anchor=[0.5, 1], size=[600, 70], pos=[0, -360]), key='completed', size=44, color=[0.18, 0.23, 0.35, 0.7]),
                node('Offer', rect(anchor=[0.5, 0], size=[780, 520], pos=[0, 300]), None, [
                    node('Timer', rect(anchor=[0.5, 1], size=[210, 210], pos=[0, -120]), [image('#EEF1F7', 'Circle', 0, raycast=False)], [
                        node('Ring', stretched(), [image(GREEN, 'Ring', 18, raycast=False, fillMethod='Radial360', fillAmount=1)]),
                        label('Icon', stretched(), value='▶', size=80, color=GREEN),
                    ]),
                    node('ReviveShadow', rect(anchor=[0.5, 0], size=[640, 150], pos=[0, 86]), [image([0, 0, 0, 0.15], 'RoundedRect', 75, raycast=False)]),
                    button('btn-revive', rect(anchor=[0.5, 0], size=[640, 150], pos=[0, 96]), GREEN, 75, [('', 'OnSecondChanceClick')], [
                        label('Text', stretched(), key='revive', size=52, color=WHITE)]),
                ]),
            ]),
        ]),
        button('btn-nothanks', rect(anchor=[0.5, 0.5], size=[520, 110], pos=[0, -560]), [1, 1, 1, 0.0], 55, [('', 'OnNoThanksBtnClick')], [
            label('Text', stretched(), key='no_thanks', size=46, color=[1, 1, 1, 0.92])]),
    ])])
write('SecondChanceScreen', second)

# ---- game over -------------------------------------------------------------------------------------------

game_over = screen_root('GameOverScreen', 'GameOverUI', {
    'screenType': 'GameOverScreen', 'rootView': 'View', 'animatorUI': None,
    'fadeAnimator': 'View/Content', 'btnReward': 'View/Content/btn-reward',
    'txtHeader': 'View/Content/Header', 'diamondsValueText': 'View/Content/Gems/Value',
    'gemsLabel': 'View/Content/Card/Face/Reward', 'flyingGems': 'View/FlyingGems', 'flyingGemsTarget': 'View/Content/Gems/Icon'},
    [node('View', stretched(), [image(DIM, 'Rect')], [
        node('Content', stretched(), [{'type': 'CanvasGroup', 'fields': {'alpha': 1}}, {'type': 'Animator', 'fields': {'controller': 'anim/GameOverFade'}}], [
            gem_pill('Gems', HUD_PILL()),
            label('Header', rect(anchor=[0.5, 0.5], size=[1000, 160], pos=[0, 470]), value='', size=96, color=WHITE),
            node('Card', rect(anchor=[0.5, 0.5], size=[640, 300], pos=[0, 180]), None, [
                node('Shadow', rect(amin=[0, 0], amax=[1, 1], size=[0, 0], pos=[0, -12]), [image([0, 0, 0, 0.2], 'RoundedRect', 60, raycast=False)]),
                node('Face', stretched(), [image(WHITE, 'RoundedRect', 60, raycast=False)], [
                    gem_icon('Gem', rect(anchor=[0.5, 0.5], size=[200, 170], pos=[0, 30]), size=150),
                    label('Reward', rect(anchor=[0.5, 0.5], size=[560, 90], pos=[0, -95]), value='+0', size=64, color=INK),
                ]),
            ]),
            node('RewardShadow', rect(anchor=[0.5, 0.5], size=[640, 150], pos=[0, -150]), [image([0, 0, 0, 0.2], 'RoundedRect', 75, raycast=False)]),
            button('btn-reward', rect(anchor=[0.5, 0.5], size=[640, 150], pos=[0, -140]), GOLD, 75, [('View/Content/btn-reward', 'PlaySparks')], [
                gem_icon('Gem', rect(anchor=[0, 0.5], size=[100, 100], pos=[110, 0]), size=80),
                label('Text', rect(amin=[0, 0], amax=[1, 1], size=[-180, 0], pos=[60, 0]), key='reward_video', size=50, color='#5A3A00'),
            ]),
            label('Continue', rect(anchor=[0.5, 0.5], size=[900, 80], pos=[0, -420]), key='tap_continue', size=46, color=[1, 1, 1, 0.85]),
        ]),
        node('FlyingGems', rect(anchor=[0.5, 0.5], size=[10, 10]), [
            {'type': 'ParticleSystem', 'fields': {'duration': 0.2, 'looping': False, 'playOnAwake': False, 'startLifetime': [1.1, 1.5],
                'startSpeed': [250, 650], 'startSize': [26, 44], 'startColor': GEM, 'startColorMax': '#B8F0FF', 'randomColorBetween': True,
                'simulationSpace': 'World', 'maxParticles': 50, 'rateOverTime': 0, 'shape': 'Circle', 'shapeRadius': 40, 'shapeAxis': [0, 0, 1]}},
            {'type': 'GemParticlesGraphic', 'fields': {'color': WHITE}},
            {'type': 'FlyingsGems', 'fields': {'thisTransform': 'View/FlyingGems', 'coinsParticles': 'View/FlyingGems', 'particleSpeed': 5.0,
                'flyingGemsLabel': 'View/FlyingGems/Label', 'targetFrom': 'View/Content/btn-reward', 'targetTo': 'View/Content/Gems/Icon'}},
        ], [label('Label', rect(anchor=[0.5, 0.5], size=[400, 90], pos=[0, 120]), value='+100', size=70, color=GOLD)]),
    ])],
    extra=None)
# the gem button's sparkle
game_over['children'][0]['children'][0]['children'][4]['components'].append({'type': 'GemsRewardButton', 'fields': {'gemsSparks': 'View/Content/btn-reward/Sparks'}})
game_over['children'][0]['children'][0]['children'][4]['children'].append(node('Sparks', rect(anchor=[0.5, 0.5], size=[10, 10]), [
    {'type': 'ParticleSystem', 'fields': {'duration': 0.3, 'looping': False, 'playOnAwake': False, 'startLifetime': [0.4, 0.7],
        'startSpeed': [200, 420], 'startSize': [14, 24], 'startColor': WHITE, 'simulationSpace': 'World', 'maxParticles': 30,
        'rateOverTime': 0, 'bursts': [{'time': 0, 'count': 24, 'cycles': 1, 'interval': 0.1}], 'shape': 'Circle', 'shapeRadius': 60, 'shapeAxis': [0, 0, 1]}},
    {'type': 'GemParticlesGraphic', 'fields': {'color': WHITE}}]))
write('GameOverScreen', game_over)

# ---- VIP reminder ----------------------------------------------------------------------------------------

vip = screen_root('VipReminderScreen', 'VipReminderScreen', {
    'screenType': 'VipReminderScreen', 'rootView': 'View', 'animatorUI': 'View/Card'},
    [node('View', stretched(), [image(DIM, 'Rect')], [
        node('Card', rect(anchor=[0.5, 0.5], size=[820, 760]), [{'type': 'Animator', 'fields': {'controller': 'anim/ScreenShowHide'}}], [
            node('Face', stretched(), [image(WHITE, 'RoundedRect', 64)], [
                label('Badge', rect(anchor=[0.5, 1], size=[300, 140], pos=[0, -130]), value='VIP', size=110, color='#D99A00'),
                label('Title', rect(anchor=[0.5, 1], size=[740, 90], pos=[0, -250]), key='vip_title', size=60),
                label('Body', rect(anchor=[0.5, 0.5], size=[700, 200], pos=[0, -20]), key='vip_text', size=42, color=[0.18, 0.23, 0.35, 0.8]),
                button('btn-close', rect(anchor=[0.5, 0], size=[480, 130], pos=[0, 120]), ACCENT, 65, [('', 'OnCloseBtnClick')], [
                    label('Text', stretched(), key='close', size=50, color=WHITE)]),
            ]),
        ]),
    ])])
write('VipReminderScreen', vip)
