// Declarations of the script namespace of qdxhost, written by qdxhost --dts.
declare namespace App {
    /** Announces that the next command must fail with one of the messages; "*" stands for any message. */
    function expectFailure(messages: string | string[], options?: expectFailure.Options): void;
    /** Announces that the next command must fail with one of the messages; "*" stands for any message. */
    function expectFailure(messages: string | string[], trapType?: number, options?: expectFailure.Options): void;
    /** Returns one of the background colours, or null when it is not set. */
    function getBackgroundColor(which: number): QDX.Color24 | null;
    /** Returns the default edge alpha (0 to 255), or null when it is not set. */
    function getDefaultEdgeAlpha(): number | null;
    /** Returns the default edge colour, or null when it is not set. */
    function getDefaultEdgeColor(): QDX.Color24 | null;
    /** Returns the default face alpha (0 to 255), or null when it is not set. */
    function getDefaultFaceAlpha(): number | null;
    /** Returns the default face colour, or null when it is not set. */
    function getDefaultFaceColor(): QDX.Color24 | null;
    /** Returns the default input directory, or null when it is not set. */
    function getDefaultInputDirectory(): string | null;
    /** Returns the default output directory, or null when it is not set. */
    function getDefaultOutputDirectory(): string | null;
    /** Returns the default colour of tessellation edges, or null when it is not set. */
    function getDefaultTessEdgeColor(): QDX.Color24 | null;
    /** Returns the default vertex alpha (0 to 255), or null when it is not set. */
    function getDefaultVertexAlpha(): number | null;
    /** Returns the default vertex colour, or null when it is not set. */
    function getDefaultVertexColor(): QDX.Color24 | null;
    /** Sets one of the background colours; null makes it not set. */
    function setBackgroundColor(which: number, color: QDX.Color24 | null): void;
    /** Sets the default edge alpha (0 to 255); null makes it not set. */
    function setDefaultEdgeAlpha(alpha: number | null): void;
    /** Sets the default edge colour; null makes it not set. */
    function setDefaultEdgeColor(color: QDX.Color24 | null): void;
    /** Sets the default face alpha (0 to 255); null makes it not set. */
    function setDefaultFaceAlpha(alpha: number | null): void;
    /** Sets the default face colour; null makes it not set. */
    function setDefaultFaceColor(color: QDX.Color24 | null): void;
    /** Sets the default input directory; null makes it not set. */
    function setDefaultInputDirectory(directory: string | null): void;
    /** Sets the default output directory; null makes it not set. */
    function setDefaultOutputDirectory(directory: string | null): void;
    /** Sets the default colour of tessellation edges; null makes it not set. */
    function setDefaultTessEdgeColor(color: QDX.Color24 | null): void;
    /** Sets the default vertex alpha (0 to 255); null makes it not set. */
    function setDefaultVertexAlpha(alpha: number | null): void;
    /** Sets the default vertex colour; null makes it not set. */
    function setDefaultVertexColor(color: QDX.Color24 | null): void;
    function print(...values: any[]): void;
    function help(name: string): string;
    function dump(value: any): string;
    function expectResult(actual: any, expected: any): void;
    namespace Color {
        /** Creates a colour from its red, green and blue channels. */
        function createRGB(red: number, green: number, blue: number): QDX.Color24;
        const BLACK: QDX.Color24;
        const WHITE: QDX.Color24;
        const RED: QDX.Color24;
        const GREEN: QDX.Color24;
        const BLUE: QDX.Color24;
        const YELLOW: QDX.Color24;
        const CYAN: QDX.Color24;
        const MAGENTA: QDX.Color24;
        namespace Docs {
            const GREEN_FACE_TRANSPARENT: QDX.Color24;
            const GREEN_FACE: QDX.Color24;
            const GREEN_EDGE: QDX.Color24;
            const GOLD_FACE_TRANSPARENT: QDX.Color24;
            const GOLD_FACE: QDX.Color24;
            const GOLD_EDGE: QDX.Color24;
            const BLUE_FACE_TRANSPARENT: QDX.Color24;
            const BLUE_FACE: QDX.Color24;
            const BLUE_EDGE: QDX.Color24;
            const GREY: QDX.Color24;
            const GREY_TRANSPARENT: QDX.Color24;
            const RED_HIGHLIGHT: QDX.Color24;
            function setColorScheme(iColorScheme: "green" | "blue" | "gold" | "grey", iUseTransparency?: boolean): void;
        }
    }
    namespace expectFailure {
        /** The options object of expectFailure: its optional properties, and the output values after a call. */
        interface Options {
            trapType?: number;
        }
        function createOptions(): Options;
        const trapTypeValues: { readonly EFAIL: 0; readonly ETRAP: 1 };
    }
}
declare namespace Fixture {
    /** Describes a text or a flag. */
    function describe(text: string): string;
    /** Describes a text or a flag. */
    function describe(flag: boolean): string;
    /** Returns the count or the ratio it was given. */
    function measure(count: number): number;
    /** Returns the count or the ratio it was given. */
    function measure(ratio: number): number;
    /** Returns a; its signatures overlap. */
    function overlap(a: number, options?: overlap.Options): number;
    /** Returns a; its signatures overlap. */
    function overlap(a: number, b?: number, options?: overlap.Options): number;
    /** Returns the value times the factor. */
    function scale(value: number, options?: scale.Options): number;
    namespace overlap {
        /** The options object of overlap: its optional properties, and the output values after a call. */
        interface Options {
            b?: number;
        }
        function createOptions(): Options;
    }
    namespace scale {
        /** The options object of scale: its optional properties, and the output values after a call. */
        interface Options {
            factor?: number;
            scaled?: number;
        }
        function createOptions(): Options;
    }
}
declare namespace View {
    /** Returns the state of the headless view, one item a line. */
    function describe(): string;
    /** Draws the active view again. */
    function rerender(): void;
}
declare namespace QDX {
    /** An RGB colour; each channel is 0 to 255. */
    interface Color24 {
        blue: number;
        green: number;
        red: number;
        readonly __qdxType?: "Color24";
    }
}
