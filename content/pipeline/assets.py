"""Plans the assets folder and brings it up to date."""
import hashlib
import importlib
import json
import subprocess
from functools import partial

from kit.catalogue import CONTENT, SHEETS, SKELETON_FOLDERS, ContentError, catalogue
from pipeline import tables
from pipeline.audio import audio_jobs
from pipeline.fonts import font_jobs
from pipeline.jobs import Job, explain, write_atomically
from pipeline.pictures import cut_out, pack_sheet, whole_file

SOURCE_FOLDERS = ("art", "sound", "maps", "levels")


def load_modules():
    """Runs every content module, which fills the catalogue."""
    for folder in SOURCE_FOLDERS:
        for path in sorted((CONTENT / folder).rglob("*.py")):
            try:
                importlib.import_module(".".join(path.relative_to(CONTENT).with_suffix("").parts)
                                        .removesuffix(".__init__"))
            except Exception as error:
                raise ContentError(f"{path.relative_to(CONTENT.parent)}\n{explain(error)}") from None
    catalogue.closed = True


def drawing_jobs():
    """A job for each picture and each part of a skeleton, by (sheet or atlas, name). A loose file has no sheet."""
    jobs = {}
    for name, picture in catalogue.pictures.items():
        jobs[picture.sheet, name] = Job(f"{catalogue.pictures.origins[name]}: {name}",
                                        partial(cut_out, picture.drawing))
    for path, skeleton in catalogue.skeletons.items():
        for name, drawing in skeleton.drawings.items():
            jobs[skeleton.atlas, name] = Job(f"{catalogue.skeletons.origins[path]}: {name}", partial(cut_out, drawing))
    return jobs


def _picture_jobs():
    # The game loads these whether or not anything is on them.
    sheets = {path: {} for path in (*SHEETS.values(), *(f"spine/{name}.atlas" for name in SKELETON_FOLDERS))}
    for (sheet, name), job in drawing_jobs().items():
        sheets.setdefault(sheet, {})[name] = job
    loose = [Job(job.label, partial(whole_file, path), (job,)) for path, job in sheets.pop(None, {}).items()]
    return loose + [Job(path, partial(pack_sheet, path, list(members)), tuple(members.values()))
                    for path, members in sheets.items()]


class AssetsFolder:
    """Keeps a ledger beside the folder of which files each key made, so that only what changed is written."""

    def __init__(self, folder, packer):
        self._folder = folder
        self._packer = packer
        self._ledger_path = folder.with_suffix(".ledger")
        self._old = json.loads(self._ledger_path.read_text()) if self._ledger_path.exists() else {}
        self._new = {}
        self._to_encipher = []
        self._packer_digest = hashlib.sha1(packer.read_bytes()).hexdigest()
        self.files_written = 0

    def keep(self, key):
        """Keeps the files that a key made, if they are all still there."""
        paths = self._old.get(self._entry(key))
        if not paths or not all((self._folder / path).exists() for path in paths):
            return False
        self._new[self._entry(key)] = paths
        return True

    def write(self, key, files):
        # Until `finish`, the ledger would vouch for files that have been replaced.
        self._ledger_path.unlink(missing_ok=True)
        self._new[self._entry(key)] = list(files)
        for path, data in files.items():
            write_atomically(self._folder / path, data)
            if path.endswith(".xml") or (path in catalogue.pictures and catalogue.pictures[path].enciphered):
                self._to_encipher.append(self._folder / path)
        self.files_written += len(files)

    def finish(self):
        if self._to_encipher:
            subprocess.run([self._packer, "encipher", *self._to_encipher], check=True)
        wanted = {self._folder / path for paths in self._new.values() for path in paths}
        for path in list(self._folder.rglob("*.*")):
            if path not in wanted:
                path.unlink()
        write_atomically(self._ledger_path, json.dumps(self._new).encode())

    def _entry(self, key):
        return f"{key} {self._packer_digest}"


def build_assets(workshop, assets):
    texts = tables.texts_by_locale()
    files = tables.mirrored_files() | tables.generated_files(catalogue, texts)
    jobs = audio_jobs(catalogue) + font_jobs(tables.letters_by_locale(texts)) + _picture_jobs()
    stale = [job for job in jobs if not assets.keep(workshop.key(job))]
    workshop.run(stale)
    for job in stale:
        assets.write(job.key, workshop.result(job))
    for path, data in files.items():
        key = hashlib.sha1(path.encode() + data).hexdigest()
        if not assets.keep(key):
            assets.write(key, {path: data})
    assets.finish()
