"""A figure is rigged once, and gives the game a skeleton or frames, and its portraits."""
from art.figures.pen import Pen
from kit import *
from kit.catalogue import catalogue
from kit.poses import bone_matrices, pose
from kit.skeleton import Skeleton

OUTLINE = 1.0
FRAMES_PER_SECOND = {"stand": 6, "idle": 7, "walk": 14}
ACTION_FRAMES_PER_SECOND = 16


def _drawn(c, drawing, weight, fallen=False):
    drawing(Pen(c, getattr(c, "outline", weight), fallen))


class Figure(Skeleton):
    """Faces left with its feet on the origin. It is drawn in units of its own, which `zoom` turns into the game's.

    Everything hangs from the bone "all", except the shadow.
    """

    def __init__(self, name, size, zoom=1, shadow=9, atlas="role"):
        super().__init__(atlas, name, size)
        self.zoom = zoom
        self.face = ("head", 0, 0, 11)
        self.faces = []
        self.bone("ground", scale=zoom)
        self.piece("shadow", lambda p: p.c.shadow(0, 0, shadow), parent="ground", scale=(1, min(1, 9 / shadow)))
        self.bone("all", parent="ground")

    def piece(self, name, drawing, x=0, y=0, parent="all", eyes=False, skins=None, alpha=1, **setup):
        """A bone and what is drawn on it. A piece with `eyes` shuts them in death."""
        self.bone(name, x, y, parent, **setup)
        self.cover(name, name, drawing, eyes, skins, alpha)

    def cover(self, name, bone, drawing, eyes=False, skins=None, alpha=1):
        """Draws on a bone that exists, in front of all so far."""
        weight = OUTLINE / self.zoom ** 0.6

        def looks(look):
            alive = bind(_drawn, look, weight)
            return {"alive": alive, "fallen": bind(_drawn, look, weight, True)} if eyes else alive

        if eyes:
            self.faces.append(name)
        if drawing:
            self.slot(name, bone, looks(drawing), alpha=alpha, density=3 if self.zoom < 1.55 else 5,
                      skins={skin: looks(look) for skin, look in (skins or {}).items()})

    def point(self, name, x, y, parent="root"):
        """A bone for the game to read."""
        self.bone(name, x, y, parent)
        return self

    def portrayed(self, bone, x, y, radius):
        """Sets what a portrait shows: a circle about a point on a bone."""
        self.face = bone, x, y, radius
        return self

    def dying(self, name="die", duration=0.7):
        """What every death shares: the eyes shut and the body fades."""
        animation = self.animation(name, duration)
        for slot in self.faces:
            animation.show(slot, {0.05: "fallen"})
        return animation.fade_all({0: 1, duration - 0.18: 1, duration: 0})

    def draw(self, c, animation=None, time=0, skin="default"):
        for frame, matrix, colour, _ in pose(self, animation, time, skin):
            with c.at(), c.layer(colour[3]):
                c.context.transform(matrix)
                self.drawings[frame].draw(c)

    def draw_large(self, c, x, y, scale, *moment):
        """Enlarged with its feet on the point, in a finer line than enlarging would give."""
        c.outline = OUTLINE * 1.15 / (scale * self.zoom) ** 0.42
        with c.at(x, y, scale):
            self.draw(c, *moment)

    def draw_face(self, c, radius, skin="default"):
        """The face, filling a circle about the origin."""
        bone, x, y, reach = self.face
        matrix = bone_matrices(self, {}, 0)[bone]
        x, y = matrix.transform_point(x, y)
        scale = radius / (reach * abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) ** 0.5)
        self.draw_large(c, -x * scale, -y * scale, scale, None, 0, skin)

    def as_skeleton(self):
        return catalogue.skeletons.add(self.path, self)

    def as_frames(self, sheet, canvas=112, only=None, key="{name}_side_{action}"):
        for action in only or self.animations:
            animation = self.animations[action]
            count = round(animation.duration * FRAMES_PER_SECOND.get(action, ACTION_FRAMES_PER_SECOND))
            interval = animation.duration / count
            blow = next((round(event["time"] / interval) for event in animation.document["events"]), None)
            name = key.format(name=self.name, action=action)
            frames(sheet, name, (canvas, canvas), count, bind(_frame, self, action), interval=interval, key_frame=blow,
                   names=f"{self.name}/{name}_%d.png")
        return self


def _frame(c, t, figure, action):
    figure.draw(c, action, t * figure.animations[action].duration)
